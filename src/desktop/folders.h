#pragma once

#include <filesystem>

namespace desktop {

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Where the assets lie relative to the program, in a build folder and in an installation alike.
std::filesystem::path AssetFolder();

/// The game's own folder among the user's data, which is made if it is missing. Throws if there can be none.
std::filesystem::path UserDataFolder();

}  // namespace desktop
