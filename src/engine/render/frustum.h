#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

/// The part of the world that a camera sees.
class Frustum {
 public:
  Frustum() = default;
  /// The matrix takes points relative to `eye` to clip space.
  Frustum(Vec3 eye, const Mat4& viewProjection);

  Vec3 Eye() const { return eye_; }

  // Both err on the side of yes.
  bool Touches(Vec3 center, float radius) const {
    const Vec3 offset = center - eye_;
    for (const Vec4& plane : planes_) {
      if (glm::dot(Vec3(plane), offset) + plane.w < -radius) return false;
    }
    return true;
  }
  bool Touches(const Bounds& box, const Mat4& world) const;

 private:
  Vec3 eye_;
  /// Their normals point inwards.
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
