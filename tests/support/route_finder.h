#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace test {

/// A way on foot from a body to a point, round walls and round the zones that the point is not in.
/// Its points are in world x and z. Throws if there is none.
std::vector<engine::Vec2> FindRoute(engine::Node& body, engine::Vec3 target);
/// The way that a player steers by eye: straight wherever no wall and no other pad stands between, and round what
/// does the shortest way that keeps a little off it. Its points are in world x and z. Throws if there is none.
std::vector<engine::Vec2> FindPlayersRoute(engine::Node& body, engine::Vec3 target);

}  // namespace test
