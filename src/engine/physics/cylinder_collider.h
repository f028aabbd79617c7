#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A disc or post about its node's y axis.
class CylinderCollider : public Collider {
 public:
  static void Describe(Fields<CylinderCollider>& fields) {
    fields.Inherit<Collider>()("radius", &CylinderCollider::radius_)("height", &CylinderCollider::height_);
  }

  Shape WorldShape() const override { return InWorld(Shape::Kind::Cylinder, {radius_, height_ / 2, radius_}); }

 private:
  float radius_ = 0.5f;
  float height_ = 1;
};

}  // namespace engine
