#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// An invisible wall along a line of points, for shores and rails. It stops bodies on both sides and trips no trigger.
class Fence : public Collider {
 public:
  static void Describe(Fields<Fence>& fields);

  /// The box around the whole of it.
  Shape WorldShape() const override;
  bool Touches(const Shape&) const override { return false; }
  void AddTo(Walls& walls) const override;

 private:
  /// The node's x and z.
  std::vector<Vec2> points_;
  bool closed_ = false;
};

}  // namespace engine
