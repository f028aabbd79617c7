#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kGroundTolerance = 1e-3f;
/// A solid no higher than this is a floor, not a wall.
constexpr float kStepHeight = 0.02f;
/// How far a body that is inside a wall looks for room.
constexpr float kFarthestRescue = 2;
/// In radii, the furthest that what a long body's ends meet as it turns pushes it at a time, so that it slides off
/// smoothly...
constexpr float kMostPush = 0.1f;
/// ...and as it gets its length back.
constexpr float kMostRegrowthPush = 0.025f;
/// The share of a long body's reach beyond its radius by which triggers see it ahead of its middle.
constexpr float kTriggerReach = 0.5f;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
  fields("radius", &CharacterController::radius_)("height", &CharacterController::height_);
  fields("length", &CharacterController::length_);
}

void CharacterController::Move(Vec3 motion) {
  const float distance = glm::length(motion);
  if (!IsLive() || !std::isfinite(distance)) return;
  LeaveWalls();
  // Going round a corner can carry the body a little further than it meant to go, and a body held at a wall looks to
  // the side for a way round.
  Shift(WallsWithin(2 * distance + Walls::kAsideReach * WorldShape().halfSize.x).Slide(OnGround(motion)), motion.y);
  Settle();
}

bool CharacterController::IsGrounded() const { return GetNode().Position().y <= kGroundTolerance; }

Vec3 CharacterController::NearestFit(Vec3 place, Vec3 forward) const {
  const Vec2 heading = Normalized(OnGround(forward));
  if (HalfLength() == 0 || heading == Vec2(0)) return place;
  const Vec3 center = place + kUp * WorldShape().halfSize.y;
  const std::optional<Vec2> moved = WallsWithin(kFarthestRescue, center, heading).NearestFreePlace();
  return moved ? place + Vec3(moved->x, 0, moved->y) : place;
}

Shape CharacterController::WorldShape() const {
  Shape shape = InWorld(Shape::Kind::Cylinder, {radius_, height_ / 2, radius_});
  shape.center.y += shape.halfSize.y;
  shape.rotation = Quat();
  return shape;
}

Shape CharacterController::TriggerShape() const {
  Shape shape = WorldShape();
  const Vec2 ahead = Heading() * TriggerAhead();
  shape.center += Vec3(ahead.x, 0, ahead.y);
  return shape;
}

void CharacterController::LeaveWalls() {
  TurnClear();
  Walls walls = WallsWithin(0);
  if (HalfLength() > 0) {
    // A long body that was turned or put where it has no room is made shorter, and gets its length back as it leaves.
    // That pushes it off what its ends meet more slowly than it is driven, so that it never holds it up.
    const float before = FittedHalfLength();
    const Vec2 pushed = walls.Fit({}, HalfLength(), kMostRegrowthPush * WorldShape().halfSize.x);
    Shift(pushed, 0);
    fittedHalfLength_ = walls.HalfLength();
    // Most steps it already has its length, where it stands.
    if (pushed != Vec2(0) || walls.HalfLength() != before) walls = WallsWithin(0);
  }
  if (!walls.IsFree({})) {
    if (const std::optional<Vec2> place = WallsWithin(kFarthestRescue).NearestFreePlace()) Shift(*place, 0);
  }
  Settle();
}

void CharacterController::TurnClear() {
  const Vec2 heading = Heading();
  if (HalfLength() == 0 || heading == settledHeading_ || GetNode().Position() != settledPlace_) return;
  // Half turned, the body may have been pushed off a wall by as much as it is long.
  Walls walls = WallsWithin(2 * HalfLength(), WorldShape().center, settledHeading_);
  Shift(walls.Turn(heading, kMostPush * WorldShape().halfSize.x), 0);
  fittedHalfLength_ = walls.HalfLength();
}

Walls CharacterController::WallsWithin(float distance) const {
  return WallsWithin(distance, WorldShape().center, Heading());
}

Walls CharacterController::WallsWithin(float distance, Vec3 center, Vec2 heading) const {
  const Shape shape = WorldShape();
  const float halfLength = FittedHalfLength();
  const float reach = shape.halfSize.x + HalfLength() + distance;
  const Vec3 extent(reach, shape.halfSize.y, reach);
  Walls walls(center, shape.halfSize.x, reach, heading, halfLength);
  Slot<Physics>().FindWalls({center - extent + kUp * kStepHeight, center + extent}, GetNode(), walls);
  return walls;
}

Vec2 CharacterController::Heading() const {
  const Vec2 heading = Normalized(OnGround(GetNode().Forward()));
  return heading != Vec2(0) ? heading : settledHeading_;
}

float CharacterController::HalfLength() const {
  const float scale = std::max(std::abs(GetNode().WorldScale().x), std::abs(GetNode().WorldScale().z));
  return std::max(length_ / 2 - radius_, 0.0f) * scale;
}

float CharacterController::FittedHalfLength() const { return std::min(fittedHalfLength_, HalfLength()); }

float CharacterController::TriggerAhead() const { return kTriggerReach * HalfLength(); }

void CharacterController::Settle() {
  settledPlace_ = GetNode().Position();
  settledHeading_ = Heading();
}

void CharacterController::Shift(Vec2 along, float up) {
  Vec3 position = GetNode().Position() + Vec3(along.x, up, along.y);
  position.y = std::max(position.y, 0.0f);
  GetNode().SetPosition(position);
}

}  // namespace engine
