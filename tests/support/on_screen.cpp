/*
 * Turns rectangles and points of the scene into screen pixels and compares them. Labels in the
 * world go through the main camera, nodes of the interface through the design space.
 */
#include "support/on_screen.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/design_space.h"
#include "engine/ui/ui_rect.h"

namespace test {

engine::Rect OnScreen(const engine::Node& worldLabel) {
  const engine::Rect local = engine::RectOf(worldLabel);
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so that the first corner sets both ends.
  engine::Rect seen{engine::Vec2(kFar), engine::Vec2(-kFar)};
  // All four corners count, as a turned label may have its extremes at any of them.
  for (const engine::Vec2& corner : {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
    const engine::Vec2 point = OnScreen(worldLabel.ToWorld(engine::Vec3(corner, 0)));
    seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
  }
  return seen;
}

engine::Rect OnScreenInterface(const engine::Node& node) {
  const engine::Rect design = engine::WorldRectOf(node);
  return {engine::DesignToScreen(design.min), engine::DesignToScreen(design.max)};
}

engine::Vec2 OnScreen(engine::Vec3 point) { return engine::Vec2(engine::Camera::Main()->WorldToScreen(point)); }

// Rectangles that only touch do not overlap: for 0 to 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const engine::Rect& one, const engine::Rect& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

}  // namespace test
