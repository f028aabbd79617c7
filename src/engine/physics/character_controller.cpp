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

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
  fields("radius", &CharacterController::radius_)("height", &CharacterController::height_);
}

void CharacterController::Move(Vec3 motion) {
  const float distance = glm::length(motion);
  if (!IsLive() || !std::isfinite(distance)) return;
  LeaveWalls();
  // Going round a corner can carry the body a little further than it meant to go, and a body held at a wall looks to
  // the side for a way round.
  Shift(WallsWithin(2 * distance + Walls::kAsideReach * WorldShape().halfSize.x).Slide(OnGround(motion)), motion.y);
}

bool CharacterController::IsGrounded() const { return GetNode().Position().y <= kGroundTolerance; }

Shape CharacterController::WorldShape() const {
  Shape shape = InWorld(Shape::Kind::Cylinder, {radius_, height_ / 2, radius_});
  shape.center.y += shape.halfSize.y;
  shape.rotation = Quat();
  return shape;
}

void CharacterController::LeaveWalls() {
  if (WallsWithin(0).IsFree({})) return;
  if (const std::optional<Vec2> place = WallsWithin(kFarthestRescue).NearestFreePlace()) Shift(*place, 0);
}

Walls CharacterController::WallsWithin(float distance) const {
  const Shape shape = WorldShape();
  const float reach = shape.halfSize.x + distance;
  const Vec3 extent(reach, shape.halfSize.y, reach);
  Walls walls(shape.center, shape.halfSize.x, reach);
  Slot<Physics>().FindWalls({shape.center - extent + kUp * kStepHeight, shape.center + extent}, GetNode(), walls);
  return walls;
}

void CharacterController::Shift(Vec2 along, float up) {
  Vec3 position = GetNode().Position() + Vec3(along.x, up, along.y);
  position.y = std::max(position.y, 0.0f);
  GetNode().SetPosition(position);
}

}  // namespace engine
