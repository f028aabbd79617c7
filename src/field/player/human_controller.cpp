/*
 * Sets up the walker and keeps its rotor, effects and blades in step with the upgrades. The setup
 * hooks run from PlayerController::OnCreate and fill the references that the other methods then
 * use unchecked.
 */
#include "field/player/human_controller.h"

#include "core/config/in_game_static_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/value_system.h"
#include "field/player/cuts_controller.h"
#include "field/player/player_parts.h"
#include "field/zones/base_trigger.h"

namespace game {

void HumanController::OnEnable() {
  PlayerController::OnEnable();
  // Read afresh here, since the booster may have started or run out while the walker was switched
  // off.
  SetEffectActive(BoosterSystem::IsActive(BoosterType::IgnoreResistance));
}

void HumanController::SetPropertyValue(bool isShowEffect) {
  SetSpeedValue(ValueSystem::HumanSpeedScale());
  harvesterRotController->SetSpeed(ValueSystem::FanSpeedScale());
  humanEffectCtroller->SetChildWhichShow(ValueSystem::FanSpeedGear());
  UpdateHarvesterRotController();
  AddFork(isShowEffect);
}

void HumanController::UpdateHarvesterRotController() {
  const float size = ValueSystem::FanSizeScale();
  harvesterRotController->SetScale(size);
  // The effects stand beside the leaf, not under it, so they are scaled on their own; at a scale
  // of 1 they have exactly baseFanSize.
  humanEffectCtroller->GetNode().SetLocalScale(InGameStaticConfig::instance().baseFanSize * size);
}

void HumanController::GetMessage() {
  PlayerController::GetMessage();
  SetCarData(false);
}

void HumanController::AddAboutObjectScripts() {
  engine::Node& leaf = FindTagged(GetNode(), "Leaf");
  harvesterRotController = &leaf.Add<HarvesterRotController>();
  leaf.At("Cut/Sphere").Add<HumanCutTreeController>();
  GetNode().At("Player/gan/gan").Add<HumanCutTreeController>();
  humanEffectCtroller = &leaf.At("../Effects").Add<HumanEffectCtroller>();
  effect = &GetNode().At("Power");
  cutsController = &leaf.At("Cuts").Add<CutsController>();
}

}  // namespace game
