#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// Eight bits a channel, laid out as GL and PNG have them.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  Color ToColor() const { return Color::FromVec4(Vec4(r, g, b, a) / 255.0f); }

  friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, with straight alpha. Its rows are stored from the top down.
class Bitmap {
 public:
  Bitmap() = default;
  /// Transparent all over.
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  /// Nothing if the bytes are not such a file. A drawing keeps its proportions and is made as large as fits.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  static std::optional<Bitmap> FromSvg(std::string_view text, int width, int height);
  /// Both throw if they fail.
  static Bitmap LoadPng(const std::filesystem::path& path);
  void SavePng(const std::filesystem::path& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  std::span<Pixel> Row(int y) { return Pixels().subspan(static_cast<size_t>(y) * width_, width_); }
  std::span<const Pixel> Row(int y) const { return Pixels().subspan(static_cast<size_t>(y) * width_, width_); }
  std::span<Pixel> RowFromBottom(int y) { return Row(height_ - 1 - y); }
  std::span<const Pixel> RowFromBottom(int y) const { return Row(height_ - 1 - y); }
  void FlipRows();

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
