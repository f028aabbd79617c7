/*
 * Converts between pixels and design units with one scale for both axes, worked out anew from the
 * host's screen at each call.
 */
#include "engine/ui/design_space.h"

#include "engine/base/host.h"

namespace engine {
namespace {

// At least one pixel each way, so that the scale never becomes zero and can be divided by.
Vec2 ScreenSize() { return glm::max(CurrentHost().screen.size, 1.0f); }

}  // namespace

float PixelsPerUnit() {
  const Vec2 ratio = ScreenSize() / kDesignSize;
  // The smaller ratio keeps the whole design area visible: 1125 by 3000 pixels give min(1, 1.5) =
  // 1, and so 3000 units of height.
  return glm::min(ratio.x, ratio.y);
}

Rect DesignScreen() { return {ScreenToDesign({0, 0}), ScreenToDesign(ScreenSize())}; }

Vec2 ScreenToDesign(Vec2 pixels) { return (pixels - ScreenSize() * 0.5f) / PixelsPerUnit(); }

Vec2 DesignToScreen(Vec2 point) { return point * PixelsPerUnit() + ScreenSize() * 0.5f; }

Edges UnsafeEdges() {
  const Rect safe = CurrentHost().screen.safeArea;
  const Vec2 low = safe.min / PixelsPerUnit();
  const Vec2 high = (ScreenSize() - safe.max) / PixelsPerUnit();
  return {.left = low.x, .top = high.y, .right = high.x, .bottom = low.y};
}

}  // namespace engine
