/*
 * Derives six planes from a view-projection matrix and tests transformed boxes against them,
 * relative to the eye.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(Vec3 eye, const Mat4& viewProjection) : eye_(eye) {
  const Mat4 rows = glm::transpose(viewProjection);
  // Clip space keeps -w <= x <= w, and likewise y and z, so each sum or difference of rows is one
  // plane.
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // Unit normals make the results distances, which can be compared with a radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& box, const Mat4& world) const {
  const Vec3 center = Vec3(world * Vec4(box.Center(), 1)) - eye_;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const float inside = glm::dot(Vec3(plane), center) + plane.w;
    // Multiplying from the left takes the normal into the box's axes; half the sum is the box's
    // reach towards the plane.
    return inside >= 0 || inside + glm::dot(glm::abs(Vec3(plane) * glm::mat3(world)), box.Size()) / 2 >= 0;
  });
}

}  // namespace engine
