/*
 * Turn only changes the two angles. OnLateStep makes them into a rotation and then a position, so
 * the node stays at the set distance from the target.
 */
#include "devtools/demos/third_person_rig.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace game {

void ThirdPersonRig::Describe(engine::Fields<ThirdPersonRig>& fields) {
  fields("target", &ThirdPersonRig::target)("distance", &ThirdPersonRig::distance);
  fields("yaw", &ThirdPersonRig::yaw)("pitch", &ThirdPersonRig::pitch);
}

void ThirdPersonRig::OnLateStep() {
  GetNode().SetRotation(engine::FromEuler({pitch, yaw, 0}));
  // Forward is read after the rotation is set, or the position would lag behind the angles.
  GetNode().SetPosition(target->Position() - GetNode().Forward() * distance);
}

void ThirdPersonRig::Turn(engine::Vec2 input) {
  constexpr float kDegreesPerSecond = 90;
  constexpr float kLowest = 25;
  constexpr float kHighest = 75;
  const engine::Vec2 turn = input * kDegreesPerSecond * engine::DeltaTime();
  yaw += turn.x;
  // Looking up lowers the pitch: from 35, an input of 1 held for 0.1 seconds gives 26, and the
  // next 0.1 seconds stop at 25.
  pitch = std::clamp(pitch - turn.y, kLowest, kHighest);
}

}  // namespace game
