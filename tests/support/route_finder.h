#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace test {

/// A way on foot from a body to a point, round walls and round the zones that the point is not in.
/// Its points are in world x and z. Throws if there is none.
std::vector<engine::Vec2> FindRoute(engine::Node& body, engine::Vec3 target);

}  // namespace test
