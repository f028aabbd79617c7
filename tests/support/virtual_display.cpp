/*
 * Runs an Xvfb server for as long as the object lives. Input goes through one xdotool process for
 * each action, pointed at the server by the environment setting, and the picture is read from the
 * server's screen file.
 */
#include "support/virtual_display.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace test {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", ".", "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)}) {
  // The server picks a free number, and prints it once it is ready.
  const auto ready = [this] { return server_.Output().ends_with('\n'); };
  // Also ends when the server has died, so that its errors are reported at once. The line break
  // matters: without it, the first digit of "99" could be taken for the whole number.
  Eventually([&] { return ready() || !server_.IsRunning(); });
  if (!ready()) throw std::runtime_error("Xvfb did not start. " + server_.Errors());
  environment_ = "DISPLAY=:" + FirstLine(server_.Output());
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  Process tool(arguments, {environment_});
  if (tool.Wait() != 0)
    throw std::runtime_error(fmt::format("{} failed. {}", fmt::join(arguments, " "), tool.Errors()));
  return tool.Output();
}

std::string VirtualDisplay::AwaitWindow(std::string_view title) const {
  // `--sync` makes xdotool itself wait for a match. It prints an id for each match, and the first
  // is taken.
  return FirstLine(Do({"search", "--sync", "--onlyvisible", "--name", std::string(title)}));
}

void VirtualDisplay::Click(glm::ivec2 position) const {
  Do({"mousemove", std::to_string(position.x), std::to_string(position.y), "click", "1"});
}

engine::Bitmap VirtualDisplay::Picture() const {
  // The server keeps its screen in a file that ends with the pixels: blue, green, red and a spare byte.
  const std::string file = engine::AssetFile{.path = server_.Home() / "Xvfb_screen0"}.Bytes();
  engine::Bitmap picture(size_.x, size_.y);
  // Counted from the end, so the length of the header does not matter: at 800 by 600 the pixels
  // are the last 1,920,000 bytes. If the file is shorter than that, the difference wraps round and
  // `at` throws.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&file.at(file.size() - picture.Pixels().size_bytes()));
  for (engine::Pixel& pixel : picture.Pixels()) {
    pixel = {bytes[2], bytes[1], bytes[0], UINT8_MAX};
    bytes += sizeof(pixel);
  }
  return picture;
}

}  // namespace test
