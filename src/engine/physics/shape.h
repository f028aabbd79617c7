#pragma once

#include "engine/base/math.h"

namespace engine {

/// A convex solid in world space.
struct Shape {
  enum class Kind { Box, Sphere, Cylinder };

  Bounds WorldBounds() const;
  bool Overlaps(const Shape& other) const;

  Kind kind = Kind::Box;
  Vec3 center;
  Quat rotation;
  /// Half the extent along each of its own axes. A round shape has its radius in x; a cylinder's axis is y.
  Vec3 halfSize;
};

}  // namespace engine
