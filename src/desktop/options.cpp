/*
 * Reads the command line into the options that the program starts with, using CLI11. Values that
 * are not given keep the defaults of the struct, which the help text quotes too. Bad input leaves
 * as a runtime_error whose text is meant for the user.
 */
#include "desktop/options.h"

#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/framework/product.h"
#include "desktop/folders.h"
#include "desktop/window.h"
#include "engine/base/text.h"

namespace desktop {

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  std::optional<std::string> saveFolder;
  CLI::App parser(fmt::format("{}: harvest twenty islands from a barge.", game::kProductName), "leafharrow");
  parser.set_version_flag("--version", fmt::format("{} {}", game::kProductName, game::Version()));
  parser.add_option("--save-dir", saveFolder, "Where progress is kept (default: ~/.local/share/leafharrow)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.windowSize = ParseWindowSize(text); },
          fmt::format("The window's size at first (default: {}x{})", options.windowSize.x, options.windowSize.y))
      ->type_name("WxH");
  parser.add_option("--scene", options.scene, fmt::format("The scene to open (default: {})", options.scene))
      ->type_name("NAME");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  } catch (const CLI::Error& error) {
    throw std::runtime_error(fmt::format("{}. Try --help.", error.what()));
  }
  // The default folder is looked up only when none was named, because the lookup creates it and
  // can throw.
  options.saveFolder = saveFolder ? std::filesystem::path(*saveFolder) : UserDataFolder();
  return options;
}

glm::ivec2 ParseWindowSize(const std::string& text) {
  const auto parseSide = [&text](std::string_view digits) {
    // Text that is no number becomes 0 and goes through the same range check.
    const int side = engine::ParseNumber<int>(digits).value_or(0);
    if (side >= Window::kShortestSide && side <= Window::kLongestSide) return side;
    throw std::runtime_error(fmt::format("'{}' is not a size. Write it like 540x960, each side from {} to {}.", text,
                                         Window::kShortestSide, Window::kLongestSide));
  };
  const size_t cross = text.find('x');
  // "540x960" splits at index 3 into "540" and "960". Without an 'x' the whole text is the first
  // side and the second is empty.
  return {parseSide(text.substr(0, cross)), parseSide(cross != std::string::npos ? text.substr(cross + 1) : "")};
}

}  // namespace desktop
