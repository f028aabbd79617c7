#pragma once

#include "engine/assets/bitmap.h"
#include "support/process.h"

namespace test {

/// An X server of the test's own, on a free display, with a mouse that it can move and a screen that it can read.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size);

  /// The setting that puts a `Process` on this display.
  const std::string& Environment() const { return environment_; }

  /// Runs xdotool and answers what it printed; throws if it fails.
  std::string Do(std::vector<std::string> arguments) const;
  /// Waits until a window of this title is shown, and answers its id.
  std::string AwaitWindow(std::string_view title) const;
  /// At pixels from the top-left corner of the screen.
  void Click(glm::ivec2 position) const;
  engine::Bitmap Picture() const;

 private:
  glm::ivec2 size_;
  Process server_;
  std::string environment_;
};

}  // namespace test
