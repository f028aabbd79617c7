#pragma once

#include "engine/scene/component.h"

namespace game {

class Joystick;
class PlayerController1;
class ThirdPersonRig;

/// Walks the demo character with one joystick, and turns the camera with another.
class MobileInput : public engine::Component {
 public:
  static void Describe(engine::Fields<MobileInput>& fields);

  void OnCreate() override;
  void OnStep() override;

 private:
  engine::Ref<Joystick> leftJoystick;
  engine::Ref<Joystick> rightJoystick;
  engine::Ref<ThirdPersonRig> cameraRig;
  engine::Ref<PlayerController1> playerController;
  engine::Vec2 rotation;
};

}  // namespace game
