/*
 * Small components that turn, scale or switch parts of a player object's model. Wheels and the
 * rotor turn a little in each step, scaled by the step's length, while saws and drums start one
 * endless tween when created. The animator part sets flags and leaves footprints from the pool.
 */
#include "field/player/player_parts.h"

#include <algorithm>

#include "core/config/in_game_static_config.h"
#include "core/framework/extension_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "field/player/player_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {

void CarWheelController::OnStep() {
  constexpr float kDegreesPerSecond = 50;
  if (GameManager::Instance().ControlWheel()) GetNode().Rotate(engine::kRight, kDegreesPerSecond * engine::DeltaTime());
}

void WheelRotController::OnCreate() {
  constexpr float kHalfTurn = 180;
  constexpr double kSeconds = 0.5;
  const engine::Vec3 axis = GetNode().name.starts_with('c') ? engine::kUp : engine::kRight;
  engine::tween::RotateLocal(GetNode(), axis * kHalfTurn, kSeconds).Eased(engine::Ease::Linear).Forever();
}

// The default `speed` of 1 gives 10 degrees a second, and 3 gives 30.
void HarvesterRotController::OnStep() {
  constexpr float aroundSpeed = 10;
  GetNode().Rotate(engine::kUp, aroundSpeed * speed * engine::DeltaTime());
}

void HarvesterRotController::SetScale(float value) {
  GetNode().SetLocalScale(InGameStaticConfig::instance().baseFanSize * value);
}

void HumanEffectCtroller::SetChildWhichShow(int gear) {
  constexpr std::array kFirstGears{0, 2, 4, 7, 10};
  // The bound is the first entry above `gear`, so its index counts the entries reached. Gear 5
  // stops at 7, index 3, and shows child 2; from 10 on it is child 4, and a negative gear selects
  // no child.
  const auto reached = static_cast<int>(std::ranges::upper_bound(kFirstGears, gear) - kFirstGears.begin());
  ExtensionTools::ShowOnly(GetNode(), reached > 0 ? &GetNode().Child(reached - 1) : nullptr);
}

void PlayerAnimatorController::Describe(engine::Fields<PlayerAnimatorController>& fields) {
  fields.Method("LeftFootEvent", &PlayerAnimatorController::LeftFootEvent);
  fields.Method("RightFootEvent", &PlayerAnimatorController::RightFootEvent);
}

void PlayerAnimatorController::SetAnimatorState(std::string_view name, bool state) {
  auto* animator = GetNode().Get<engine::Animator>();
  // A model without an animator is passed over, and a flag that already has the value is not set
  // again.
  if (animator != nullptr && animator->Flag(name) != state) animator->SetFlag(name, state);
}

void PlayerAnimatorController::LeavePrint(AssetPath kind) {
  engine::Node& print = GameManager::Pools().CreateObject(kind, GetNode().At("../FootPrint").Position());
  // The heading is that of the player object in use, while the position comes from the node beside
  // this one.
  print.SetLocalRotation(GameManager::Player().GetNode().LocalRotation());
}

}  // namespace game
