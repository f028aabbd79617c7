#pragma once

#include <array>
#include <string_view>

namespace game {

/// The scene that is the game; the others are for developers.
inline constexpr std::string_view kMainScene = "Main";
/// The asset folders of which start-up loads most files.
inline constexpr std::array kStartUpFolders{"prefabs/", "models/", "materials/"};

/// Lets scenes and prefabs of the running `App` name the game's components.
void RegisterComponents();

}  // namespace game
