/*
 * Moves a node from waypoint to waypoint, forward while it carries a load and backward otherwise.
 * CalculateBaseSpeed and myPath have to be set before a journey starts; HeadFor then picks the
 * target and Step does the moving.
 */
#include "machine_area/carriers/path_follower.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace game {
namespace {

/// The square of the distance at which a waypoint counts as reached.
constexpr float goTargetDistance = 0.01f;

}  // namespace

void PathFollower::CalculateBaseSpeed(const engine::Node& path, float sumTime) {
  float length = 0;
  // Waypoints at 0, 3 and 7 on a line give 7 units; with fewer than two the length, and so the
  // speed, is 0.
  for (int i = 1; i < path.ChildCount(); ++i) {
    length += glm::distance(path.Child(i - 1).Position(), path.Child(i).Position());
  }
  myBaseSpeed = length / sumTime;
}

PathFollower::Arrival PathFollower::Step(engine::Node& body) {
  if (!move) return Arrival::None;
  const engine::Vec3 way = target->Position() - body.Position();
  if (engine::LengthSquared(way) <= goTargetDistance) return ChangeTarget(body);
  GoToTarget(body, way);
  return Arrival::None;
}

void PathFollower::HeadFor(engine::Node& body, int index, HamalState state) {
  myTargetPointIndex = index;
  target = &myPath->Child(index);
  hamalState = state;
  move = true;
  // A target at the body's own position gives no direction to look in.
  if (engine::LengthSquared(target->Position() - body.Position()) > goTargetDistance) body.LookAt(target->Position());
}

void PathFollower::Idle() {
  hamalState = HamalState::Idle;
  move = false;
}

PathFollower::Arrival PathFollower::ChangeTarget(engine::Node& body) {
  // The follower doesn't turn round by itself: it stays put until the owner calls SetOut, TurnBack
  // or HeadFor.
  if (myTargetPointIndex == 0 || myTargetPointIndex == LastIndex()) {
    move = false;
    return myTargetPointIndex == 0 ? Arrival::AtStart : Arrival::AtEnd;
  }
  HeadFor(body, myTargetPointIndex + (hamalState == HamalState::CarryWith ? 1 : -1), hamalState);
  return Arrival::None;
}

void PathFollower::GoToTarget(engine::Node& body, engine::Vec3 way) const {
  const float stride = myBaseSpeed * engine::DeltaTime() * menuAdSpeedUpFactor;
  // The cap of 1 prevents overshooting: with 0.5 units to go and a stride of 2, the body lands on
  // the waypoint. Step has already dealt with tiny distances, so the length isn't zero here.
  body.SetPosition(body.Position() + way * std::min(stride / glm::length(way), 1.0f));
}

}  // namespace game
