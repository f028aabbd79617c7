/*
 * Steers on the ground, then applies gravity and moves the character. In the air the horizontal
 * course and the boost stay as they were at the last step on the ground.
 */
#include "devtools/demos/player_controller1.h"

#include "devtools/demos/demo_input.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

using engine::DeltaTime;
using engine::Vec3;

void PlayerController1::Describe(engine::Fields<PlayerController1>& fields) {
  using Self = PlayerController1;
  fields("speed", &Self::speed)("rotationSpeed", &Self::rotationSpeed)("gravity", &Self::gravity);
  fields("dashMultiplier", &Self::dashMultiplier)("jumpStrength", &Self::jumpStrength);
  fields("mobileInput", &Self::mobileInput)("controller", &Self::controller);
  fields("animator", &Self::animator)("camera", &Self::camera);
}

void PlayerController1::OnStep() {
  if (!mobileInput) input = {DemoInput::Axis("Horizontal"), DemoInput::Axis("Vertical")};
  // `Steer` resets the vertical speed, so a fall builds up only in the air.
  if (controller->IsGrounded()) Steer(DemoInput::WasPressed("Jump"));
  velocity.y += gravity * DeltaTime();
  // `speed` scales the vertical part too: with the defaults a jump starts at (5 - 0.1) * 12 =
  // 58.8, before gravity and dash.
  controller->Move(velocity * speed * boost * DeltaTime());
  animator->SetFloat("Forward", glm::length(velocity));
}

void PlayerController1::Steer(bool jump) {
  constexpr float kGroundPull = -0.1f;
  const Vec3 right = camera->GetNode().Rotation() * engine::kRight;
  // Dropping the height keeps a camera that looks down from slowing the walk.
  const Vec3 ahead = engine::Normalized(camera->GetNode().Forward() * Vec3(1, 0, 1));
  Vec3 move = right * input.x + ahead * input.y;
  // Two keys at once would give a length of 1.41; a half-pushed joystick keeps its lower speed.
  if (glm::length(move) > 1) move = glm::normalize(move);
  move.y = 0;
  velocity = {move.x, kGroundPull + (jump ? jumpStrength : 0), move.z};
  boost = engine::Slot<engine::Keyboard>().IsHeld(engine::Key::LeftShift) ? dashMultiplier : 1;
  // Without movement there is no direction to face, so the character keeps its rotation.
  if (move == Vec3(0)) return;
  GetNode().SetRotation(engine::Slerp(GetNode().Rotation(), engine::LookRotation(move), rotationSpeed * DeltaTime()));
}

}  // namespace game
