#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// A colour as it is displayed, with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVec4(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

  /// Lower-case "rrggbb", followed by "aa" unless the colour is opaque.
  std::string ToHex() const;
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color Lerp(Color from, Color to, float t) { return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t)); }

}  // namespace engine
