#include "support/route_finder.h"

#include <algorithm>
#include <map>
#include <queue>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "engine/scene/scene.h"
#include "field/zones/building_zones.h"
#include "interface/hud/booster_model_controller.h"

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
/// A player keeps further off a pad that they mean to pass, since its ring shows where it answers only roughly.
constexpr float kZoneComfort = 0.2f;
/// How far off a wall or a pad a player steers who goes straight past it.
constexpr float kClearance = 0.04f;
constexpr float kZoneClearance = 0.15f;
/// The steps in which a straight stretch is tried.
constexpr float kSightStep = 0.02f;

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

engine::Bounds Around(Vec3 start) {
  return {start + Vec3(-kReach, 0.03f, -kReach), start + Vec3(kReach, 0.3f, kReach)};
}

float RadiusOf(engine::Node& body) { return body.Require<engine::CharacterController>().WorldShape().halfSize.x; }

/// How far about its middle a body can touch a zone, which sees a vehicle's front, whichever way it faces.
engine::Shape ZoneReachOf(engine::Node& body) {
  const auto& controller = body.Require<engine::CharacterController>();
  engine::Shape shape = controller.WorldShape();
  const float ahead = glm::distance(controller.TriggerShape().center, shape.center);
  shape.halfSize.x += ahead;
  shape.halfSize.z += ahead;
  return shape;
}

}  // namespace

std::vector<Vec2> FindRoute(engine::Node& body, Vec3 target) {
  const Vec3 start = body.Position();
  const float radius = RadiusOf(body);
  Walls solid(start, radius * 0.7f, kReach);
  Walls tight(start, radius + kComfort, kReach);
  const engine::Shape zoneReach = ZoneReachOf(body);
  Walls onZones(start, zoneReach.halfSize.x, kReach);
  Walls nearZones(start, zoneReach.halfSize.x + kZoneComfort, kReach);
  for (Walls* walls : {&solid, &tight}) engine::Slot<engine::Physics>().FindWalls(Around(start), body, *walls);
  for (Walls* walls : {&onZones, &nearZones}) AddZones(*walls, zoneReach, target);

  const Vec2 goal = engine::OnGround(target - start);
  struct Visit {
    float cost;
    Cell from;
  };
  // Round every zone on the way where that can be done, and across one only where it cannot.
  for (const bool acrossZones : {false, true}) {
    std::map<Cell, Visit> visits{{{0, 0}, {0, {0, 0}}}};
    std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
    for (open.push({0, {0, 0}}); !open.empty();) {
      Cell cell = open.top().second;
      open.pop();
      if (glm::distance(PlaceOf(cell), goal) < kCellSize) {
        std::vector<Vec2> route{engine::OnGround(target)};
        for (; cell != Cell{0, 0}; cell = visits.at(cell).from)
          route.push_back(engine::OnGround(start) + PlaceOf(cell));
        std::ranges::reverse(route);
        return route;
      }
      for (const auto& [x, z] : {Cell{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
        const Cell next{cell.first + x, cell.second + z};
        const Vec2 place = PlaceOf(next);
        if (visits.contains(next) || glm::length(place) > kReach || !solid.IsFree(place)) continue;
        if (!acrossZones && !onZones.IsFree(place)) continue;
        const bool isTight = !tight.IsFree(place) || !nearZones.IsFree(place);
        const float cost = visits.at(cell).cost + glm::distance(place, PlaceOf(cell)) * (isTight ? kTightCost : 1);
        visits[next] = {cost, cell};
        open.emplace(cost + glm::distance(place, goal), next);
      }
    }
  }
  throw std::runtime_error(fmt::format("There is no way to ({}, {}).", target.x, target.z));
}

std::vector<Vec2> FindPlayersRoute(engine::Node& body, Vec3 target) {
  const Vec3 start = body.Position();
  Walls walls(start, RadiusOf(body) + kClearance, kReach);
  const engine::Shape zoneReach = ZoneReachOf(body);
  Walls zones(start, zoneReach.halfSize.x + kZoneClearance, kReach);
  engine::Slot<engine::Physics>().FindWalls(Around(start), body, walls);
  AddZones(zones, zoneReach, target);
  const auto isInSight = [&walls, &zones, origin = engine::OnGround(start)](Vec2 from, Vec2 to) {
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) / kSightStep));
    for (int step = 1; step <= steps; ++step) {
      const Vec2 place = glm::mix(from, to, static_cast<float>(step) / steps) - origin;
      if (!walls.IsFree(place) || !zones.IsFree(place)) return false;
    }
    return true;
  };
  // The search's way, with every corner cut that can be: from each point, on to the furthest one in sight.
  const std::vector<Vec2> way = FindRoute(body, target);
  std::vector<Vec2> route;
  Vec2 here = engine::OnGround(start);
  for (size_t next = 0; next < way.size();) {
    size_t furthest = next;
    for (size_t later = next + 1; later < way.size(); ++later) {
      if (isInSight(here, way[later])) furthest = later;
    }
    here = way[furthest];
    route.push_back(here);
    next = furthest + 1;
  }
  return route;
}

}  // namespace test
