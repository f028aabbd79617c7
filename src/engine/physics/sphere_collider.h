#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A ball, the cheapest collider to test.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>()("radius", &SphereCollider::radius_);
  }

  Shape WorldShape() const override { return InWorld(Shape::Kind::Sphere, Vec3(radius_)); }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
