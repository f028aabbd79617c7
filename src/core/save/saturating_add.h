#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// A sum that stops at the ends of the range, where a plain one would wrap around.
constexpr int SaturatingAdd(int total, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, Limits::min(), Limits::max()));
}

}  // namespace game
