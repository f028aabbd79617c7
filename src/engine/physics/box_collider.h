#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box that turns with its node.
class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields) { fields.Inherit<Collider>()("size", &BoxCollider::size_); }

  Shape WorldShape() const override { return InWorld(Shape::Kind::Box, size_ / 2.0f); }

 private:
  Vec3 size_{1};
};

}  // namespace engine
