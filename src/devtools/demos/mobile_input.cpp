/*
 * Connects two joysticks to the character and the camera.
 */
#include "devtools/demos/mobile_input.h"

#include "devtools/demos/joystick.h"
#include "devtools/demos/player_controller1.h"
#include "devtools/demos/third_person_rig.h"

namespace game {

void MobileInput::Describe(engine::Fields<MobileInput>& fields) {
  fields("leftJoystick", &MobileInput::leftJoystick)("rightJoystick", &MobileInput::rightJoystick);
  fields("cameraRig", &MobileInput::cameraRig)("playerController", &MobileInput::playerController);
}

void MobileInput::OnCreate() {
  // Takes effect only if the controller's `mobileInput` is set; otherwise the keys overwrite it.
  leftJoystick->moved.Connect(this, [this](engine::Vec2 axes) { playerController->SetMovement(axes); });
  // Stored because `OnStep` turns the camera by it in each step. The zero that the joystick emits
  // on release ends the turning.
  rightJoystick->moved.Connect(this, [this](engine::Vec2 axes) { rotation = axes; });
}

void MobileInput::OnStep() { cameraRig->Turn(rotation); }

}  // namespace game
