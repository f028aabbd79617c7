#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
class CharacterController;
}  // namespace engine

namespace game {

/// The demo character: it walks relative to the camera, dashes and jumps.
class PlayerController1 : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerController1>& fields);

  void OnStep() override;

  /// x is to the camera's right and y away from it.
  void SetMovement(engine::Vec2 axes) { input = axes; }

 private:
  /// The course can only be changed on the ground.
  void Steer(bool jump);

  float speed = 12;
  float rotationSpeed = 15;
  float gravity = -9.81f;
  float dashMultiplier = 1.5f;
  float jumpStrength = 5;
  /// Leaves the movement to `SetMovement` instead of the keys.
  bool mobileInput = false;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Camera> camera;

  engine::Vec2 input;
  /// Before `speed` and `boost`.
  engine::Vec3 velocity;
  float boost = 1;
};

}  // namespace game
