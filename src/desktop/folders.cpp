/*
 * Finds the assets from where the program itself lies, through Linux's /proc, and leaves the
 * user's data folder to SDL.
 */
#include "desktop/folders.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace desktop {

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path AssetFolder() { return ProgramFolder().parent_path() / "share/leafharrow/assets"; }

std::filesystem::path UserDataFolder() {
  // SDL allocates the path, so the pointer gives it back with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "leafharrow"), SDL_free);
  if (!path) {
    throw std::runtime_error(fmt::format("There is no save folder ({}). Name one with --save-dir.", SDL_GetError()));
  }
  return path.get();
}

}  // namespace desktop
