/*
 * Keeps a collider filed with `Physics` while it is enabled: enabling starts watching the node's
 * moves, and a live collider that moves or changes its trigger flag is queued again.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "engine/scene/node.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields("center", &Collider::center_)("trigger", &Collider::trigger_);
}

void Collider::OnEnable() {
  WatchMoves(true);
  Slot<Physics>().Add(*this);
}

void Collider::OnDisable() {
  WatchMoves(false);
  Slot<Physics>().Remove(*this);
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Changed();
}

void Collider::AddTo(Walls& walls) const { walls.Add(WorldShape()); }

void Collider::Changed() {
  if (IsLive()) Slot<Physics>().Queue(*this);
}

// Signs of scale and size are dropped, so a mirrored node still gives positive extents. A cylinder
// of radius 0.5 scaled by (2, 1, 3) gets radius 1.5.
Shape Collider::InWorld(Shape::Kind kind, Vec3 halfSize) const {
  const Node& node = GetNode();
  Vec3 scale = glm::abs(node.WorldScale());
  if (kind == Shape::Kind::Cylinder) scale.x = scale.z = std::max(scale.x, scale.z);
  if (kind == Shape::Kind::Sphere) scale = Vec3(std::max({scale.x, scale.y, scale.z}));
  return {kind, node.ToWorld(center_), node.Rotation(), glm::abs(halfSize) * scale};
}

}  // namespace engine
