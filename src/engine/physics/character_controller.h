#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright cylinder, standing on its node, that walks on the ground at y = 0 and slides along solid colliders.
///
/// It makes a body of its node: it and the colliders below it are the only ones that go looking for triggers. While it
/// is switched off it neither moves nor enters anything, but a trigger that it is carried out of still gets its exit.
class CharacterController : public Collider {
 public:
  static void Describe(Fields<CharacterController>& fields);

  /// Goes by a distance in world space, as far as the walls and the ground allow.
  void Move(Vec3 motion);
  bool IsGrounded() const;

  Shape WorldShape() const override;

 private:
  friend class Physics;

  bool KeepsContactsWhileOff() const override { return true; }
  /// Gets out of any wall that the body was put into, or that was put onto it.
  void LeaveWalls();
  /// The walls that the body can meet within `distance` of where it is.
  Walls WallsWithin(float distance) const;
  void Shift(Vec2 along, float up);

  float radius_ = 0.5f;
  float height_ = 1;
};

}  // namespace engine
