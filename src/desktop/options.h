#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/flow/game.h"
#include "engine/base/math.h"

namespace desktop {

/// What the command line asks for.
struct Options {
  /// Nothing if only the help or the version was wanted, which has then been printed. Throws at a bad option.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  std::filesystem::path saveFolder;
  glm::ivec2 windowSize{540, 960};
  std::string scene{game::kMainScene};
};

/// Reads a size such as "540x960"; throws if the text is not one that a window can have.
glm::ivec2 ParseWindowSize(const std::string& text);

}  // namespace desktop
