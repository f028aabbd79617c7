#include "support/route_finder.h"

#include <algorithm>
#include <map>
#include <queue>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "engine/scene/scene.h"
#include "field/zones/booster_model_controller.h"
#include "field/zones/building_zones.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Walls;

using Cell = std::pair<int, int>;

constexpr float kCellSize = 0.08f;
/// Covers the barge and its island from anywhere on either.
constexpr float kReach = 18;
/// Places this close to an obstacle are taken only where there is no other way.
constexpr float kComfort = 0.1f;
constexpr float kTightCost = 6;

Vec2 PlaceOf(Cell cell) { return Vec2(cell.first, cell.second) * kCellSize; }

/// Adds the zones that would open something, unless the way begins or ends in them.
void AddZones(Walls& walls, const engine::Shape& body, Vec3 target) {
  engine::Shape arrived = body;
  arrived.center = {target.x, body.center.y, target.z};
  engine::Slot<engine::Scene>().FindActive([&](engine::Node& node) {
    if (node.Get<game::BaseStore>() == nullptr || node.Get<game::EnterOrLeaveIsland>() != nullptr ||
        node.Get<game::BoosterModelController>() != nullptr)
      return false;
    const engine::Shape zone = node.Require<engine::Collider>().WorldShape();
    if (!zone.Overlaps(body) && !zone.Overlaps(arrived)) walls.Add(zone);
    return false;
  });
}

}  // namespace

std::vector<Vec2> FindRoute(engine::Node& body, Vec3 target) {
  const Vec3 start = body.Position();
  const engine::Shape shape = body.Require<engine::CharacterController>().WorldShape();
  const float radius = shape.halfSize.x;
  Walls solid(start, radius * 0.7f, kReach);
  Walls tight(start, radius + kComfort, kReach);
  const engine::Bounds around{start + Vec3(-kReach, 0.03f, -kReach), start + Vec3(kReach, 0.3f, kReach)};
  for (Walls* walls : {&solid, &tight}) engine::Slot<engine::Physics>().FindWalls(around, body, *walls);
  AddZones(tight, shape, target);

  const Vec2 goal = engine::OnGround(target - start);
  struct Visit {
    float cost;
    Cell from;
  };
  std::map<Cell, Visit> visits{{{0, 0}, {0, {0, 0}}}};
  std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
  for (open.push({0, {0, 0}}); !open.empty();) {
    Cell cell = open.top().second;
    open.pop();
    if (glm::distance(PlaceOf(cell), goal) < kCellSize) {
      std::vector<Vec2> route{engine::OnGround(target)};
      for (; cell != Cell{0, 0}; cell = visits.at(cell).from) route.push_back(engine::OnGround(start) + PlaceOf(cell));
      std::ranges::reverse(route);
      return route;
    }
    for (const auto& [x, z] : {Cell{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
      const Cell next{cell.first + x, cell.second + z};
      const Vec2 place = PlaceOf(next);
      if (visits.contains(next) || glm::length(place) > kReach || !solid.IsFree(place)) continue;
      const float cost =
          visits.at(cell).cost + glm::distance(place, PlaceOf(cell)) * (tight.IsFree(place) ? 1 : kTightCost);
      visits[next] = {cost, cell};
      open.emplace(cost + glm::distance(place, goal), next);
    }
  }
  throw std::runtime_error(fmt::format("There is no way to ({}, {}).", target.x, target.z));
}

}  // namespace test
