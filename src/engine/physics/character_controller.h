#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace engine {

/// An upright cylinder, standing on its node, that walks on the ground at y = 0 and slides along solid colliders.
///
/// A body may be longer along its heading than the cylinder is wide, as a vehicle is. Walls then keep off all of it,
/// and an end that swings into one as it turns pushes it off; where it has no room to turn, it turns all the same,
/// shorter, and gets its length back as it leaves. Triggers answer the cylinder moved half way towards the body's
/// front, nearer where a vehicle looks to come onto a marking.
///
/// It makes a body of its node: it and the colliders below it are the only ones that go looking for triggers. While it
/// is switched off it neither moves nor enters anything, but a trigger that it is carried out of still gets its exit.
class CharacterController : public Collider {
 public:
  static void Describe(Fields<CharacterController>& fields);

  /// Goes by a distance in world space, as far as the walls and the ground allow.
  void Move(Vec3 motion);
  bool IsGrounded() const;
  /// The place nearest `place` where the body fits facing `forward`, for a walk that the game leads it on.
  Vec3 NearestFit(Vec3 place, Vec3 forward) const;
  /// How far the body reaches beyond its radius towards its front and its back, in world space.
  float HalfLength() const;
  /// As far as it reaches now: less than `HalfLength` while it turns, or stands, where it has no room to be as long.
  float FittedHalfLength() const;

  Shape WorldShape() const override;
  /// The cylinder, moved ahead towards the body's front, which is where it looks to drive onto a marking.
  Shape TriggerShape() const override;
  /// How far ahead of the middle that is.
  float TriggerAhead() const;

 private:
  friend class Physics;

  bool KeepsContactsWhileOff() const override { return true; }
  /// Gets out of any wall that the body was put into, or that was put onto it, or that its ends were turned into.
  void LeaveWalls();
  /// Turns a long body that has been turned where it stands as if it had turned in steps, sliding off what its ends
  /// meet, a little at a time, and shorter where that leaves it no room.
  void TurnClear();
  /// The walls that the body can meet within `distance` of where it is.
  Walls WallsWithin(float distance) const;
  /// The same for the body's middle at `center` and facing `heading`.
  Walls WallsWithin(float distance, Vec3 center, Vec2 heading) const;
  Vec2 Heading() const;
  void Shift(Vec2 along, float up);
  /// Notes the pose that the body has been cleared in.
  void Settle();

  float radius_ = 0.5f;
  float height_ = 1;
  /// From the front to the back. A body no longer than it is wide is round.
  float length_ = 0;
  float fittedHalfLength_ = std::numeric_limits<float>::infinity();
  /// Where the body was last cleared, and which way it faced. A body that is found elsewhere was put there.
  Vec3 settledPlace_;
  Vec2 settledHeading_;
};

}  // namespace engine
