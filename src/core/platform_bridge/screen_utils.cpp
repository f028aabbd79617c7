/*
 * Waits for the next frame, cuts the asked rectangle out of it and saves that as a PNG before the
 * callback hears the path.
 */
#include "core/platform_bridge/screen_utils.h"

#include <algorithm>

#include "engine/base/digest.h"
#include "engine/base/host.h"
#include "engine/render/frame_capture.h"

namespace game {
namespace {

// Rows count from the bottom in both bitmaps. The loop bounds skip pixels without a source: with
// corner.x = -10 and a width of 50, x starts at 10. A rectangle of negative size gives an empty
// bitmap.
engine::Bitmap CutOut(const engine::Bitmap& frame, const engine::Rect& rect) {
  const glm::ivec2 corner(rect.min);
  const glm::ivec2 size = glm::max(glm::ivec2(rect.Size()), 0);
  engine::Bitmap part(size.x, size.y);
  for (int y = std::max(0, -corner.y); y < std::min(size.y, frame.Height() - corner.y); ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(size.x, frame.Width() - corner.x); ++x) {
      part.RowFromBottom(y)[x] = frame.RowFromBottom(corner.y + y)[corner.x + x];
    }
  }
  return part;
}

}  // namespace

engine::Routine ScreenUtils::ScreenCapture(engine::Rect rect, Callback callback, std::filesystem::path filePath) {
  const engine::Bitmap picture = CutOut(co_await engine::CaptureNextFrame(), rect);
  co_await engine::NextStep();
  if (filePath.empty()) filePath = engine::CurrentHost().saveFolder / (engine::NewGuid() + ".png");
  picture.SavePng(filePath);
  if (callback) callback(filePath);
}

}  // namespace game
