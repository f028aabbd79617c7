#pragma once

#include <compare>
#include <functional>
#include <string>

#include "core/framework/extension_tools.h"

namespace game {

/// An amount of dollars, which outgrows every integer type. Any plain number converts to it.
struct BigNumber {
  constexpr BigNumber(double value = 0) : RealValue(value) {}

  /// The amount as the player sees it, such as "1.3K".
  std::string ValueString() const { return ExtensionTools::ToShortString(RealValue); }

  friend constexpr BigNumber operator+(BigNumber a, BigNumber b) { return a.RealValue + b.RealValue; }
  friend constexpr BigNumber operator-(BigNumber a, BigNumber b) { return a.RealValue - b.RealValue; }
  friend constexpr BigNumber operator*(BigNumber amount, double factor) { return amount.RealValue * factor; }
  friend constexpr auto operator<=>(BigNumber, BigNumber) = default;

  double RealValue;
};

}  // namespace game

template <>
struct std::hash<game::BigNumber> {
  size_t operator()(game::BigNumber amount) const { return std::hash<double>{}(amount.RealValue); }
};
