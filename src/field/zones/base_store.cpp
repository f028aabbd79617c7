/*
 * Handles the player's contact with a zone in a fixed order: the joystick, then the game state,
 * then the zone's EnterAction. The trigger handlers replace those of BaseTrigger, so these zones
 * cut no plants.
 */
#include "field/zones/base_store.h"

#include "core/framework/custom_event_manager.h"
#include "field/player/player_controller.h"
#include "field/player/rocker_base.h"
#include "field/world/game_manager.h"

namespace game {

void BaseStore::OnCreate() {
  BaseTrigger::OnCreate();
  GetTargetPos();
}

void BaseStore::OnTriggerEnter(engine::Node& other) {
  if (!IsPlayer(other)) return;
  const Entry entry = GetEntry();
  if (entry != Entry::PassThrough) RockerBase::instance()->Hide();
  // Only Board fills currentName, so a repeated touch of the pier stops here until its exit clears
  // the name.
  if (currentName == GetNode().name) return;
  if (entry == Entry::Board) {
    currentName = GetNode().name;
    GameManager::Instance().gameState = GameState::INNEXT;
  } else if (entry == Entry::Visit) {
    GameManager::Instance().gameState = GameState::ENTERBUILD;
  }
  // Runs after the state is set, so an action can overrule it, as the pier does when it returns to
  // PLAY.
  EnterAction(other);
}

void BaseStore::OnTriggerExit(engine::Node& other) {
  if (IsPlayer(other)) ExitAction(other);
}

void BaseStore::GetTargetPos() {
  constexpr int kZoneLayer = 9;
  GetNode().layer = kZoneLayer;
  targetTrans = GetNode().Find("Target/Point");
}

void BaseStore::CameraEffect() {
  GameManager::Player().MoveTriggerTarget(targetTrans->Position());
  CustomEventManager::DispatchEvent(CustomEventNames::OnEnterBuilding);
}

}  // namespace game
