#pragma once

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace test {

// Where things show on the screen, in pixels from the bottom left, for tests that check what covers what.

/// The rectangle of a label that stands in the world, as the main camera sees it.
engine::Rect OnScreen(const engine::Node& worldLabel);
/// The rectangle of a node of the interface.
engine::Rect OnScreenInterface(const engine::Node& node);
/// Where a point of the world shows.
engine::Vec2 OnScreen(engine::Vec3 point);
bool Overlap(const engine::Rect& one, const engine::Rect& other);

}  // namespace test
