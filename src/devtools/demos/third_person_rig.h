#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps its node on an orbit about a target, looking at it.
class ThirdPersonRig : public engine::Component {
 public:
  static void Describe(engine::Fields<ThirdPersonRig>& fields);

  void OnLateStep() override;

  /// Moves along the orbit for one step: x goes round the target and y looks up, each from -1 to 1.
  void Turn(engine::Vec2 input);

 private:
  engine::Ref<engine::Node> target;
  float distance = 4;
  float yaw = 0;
  float pitch = 35;
};

}  // namespace game
