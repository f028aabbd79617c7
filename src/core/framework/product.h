#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kProductName = "Leafharrow";

/// The version of this build, as the project gives it.
std::string_view Version();

}  // namespace game
