#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets the collider on its node fall, bounce and roll, on the ground at y = 0 and against other rigid bodies.
class RigidBody final : public Component {
 public:
  static void Describe(Fields<RigidBody>& fields) {
    fields("mass", &RigidBody::mass_)("bounce", &RigidBody::bounce_)("drag", &RigidBody::drag_);
  }

  void OnEnable() override;

  /// In world units a second.
  Vec3 velocity;

 private:
  friend class Dynamics;

  /// A body without mass is an obstacle that stays where it is.
  float mass_ = 1;
  /// The share of its speed that it keeps in a bounce, and the share that it loses in a second.
  float bounce_ = 0;
  float drag_ = 0;
};

}  // namespace engine
