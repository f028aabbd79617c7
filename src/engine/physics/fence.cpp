/*
 * Turns a line of points on the node's x-z plane into one wall segment per point for `Walls`, and
 * into a single box by which the collider tree finds the fence.
 */
#include "engine/physics/fence.h"

#include "engine/physics/walls.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// How far a fence reaches above and below its node.
constexpr float kHalfHeight = 10;

}  // namespace

void Fence::Describe(Fields<Fence>& fields) { fields("points", &Fence::points_)("closed", &Fence::closed_); }

// The box is aligned with the world's axes, since its rotation is left at the default.
Shape Fence::WorldShape() const {
  Rect plan = points_.empty() ? Rect{} : Rect{points_.front(), points_.front()};
  for (const Vec2& point : points_) plan = {glm::min(plan.min, point), glm::max(plan.max, point)};
  const Bounds foot =
      Bounds{{plan.min.x, 0, plan.min.y}, {plan.max.x, 0, plan.max.y}}.Transformed(GetNode().WorldMatrix());
  return {.center = foot.Center(), .halfSize = foot.Size() / 2.0f + kUp * kHalfHeight};
}

void Fence::AddTo(Walls& walls) const {
  if (points_.empty()) return;
  const Mat4& matrix = GetNode().WorldMatrix();
  const auto inWorld = [&matrix](Vec2 point) { return Vec3(matrix * Vec4(point.x, 0, point.y, 1)); };
  // Closed points A, B, C give CA, AB, BC. An open line starts with a segment of no length at A.
  Vec3 from = inWorld(closed_ ? points_.back() : points_.front());
  for (const Vec2& point : points_) {
    const Vec3 to = inWorld(point);
    walls.Add(from, to);
    from = to;
  }
}

}  // namespace engine
