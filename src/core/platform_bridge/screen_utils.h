#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/math.h"
#include "engine/base/routine.h"

namespace game {

/// Pictures of the screen.
class ScreenUtils {
 public:
  using Callback = std::function<void(const std::filesystem::path&)>;

  /// Writes a rectangle of the next frame, in pixels, as a PNG file; what lies off the screen comes out transparent.
  /// Without a path the file gets a new name in the save folder. The callback is told where it went.
  static engine::Routine ScreenCapture(engine::Rect rect, Callback callback = {}, std::filesystem::path filePath = {});
};

}  // namespace game
