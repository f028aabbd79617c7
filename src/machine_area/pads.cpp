/*
 * Turns the player's steps onto pads into panels or into unloading. A panel pad first leaves its
 * ID with MachineAreaManager, then halts play and sends the event, so that a listener can already
 * read which area, machine or store is meant. The unloading pad hands itself to the player and
 * then takes the pieces one by one.
 */
#include "machine_area/pads.h"

#include "field/player/player_controller.h"
#include "field/player/rocker_base.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"

namespace game {
namespace {

void OpenPanel(Event<> event) {
  if (const auto joystick = RockerBase::instance()) joystick->Hide();
  // This state also keeps the other pads from reacting, through the check in
  // MachineAreaPad::OnTriggerEnter.
  GameManager::Instance().gameState = GameState::ENTERBUILD;
  GameManager::Player().StopMove();
  EventController::DispatchEvent(event);
}

}  // namespace

void MachineAreaPad::Describe(engine::Fields<MachineAreaPad>& fields) { fields("myID", &MachineAreaPad::myID); }

void MachineAreaPad::OnTriggerEnter(engine::Node& other) {
  if (IsPlayer(other) && GameManager::Instance().gameState != GameState::ENTERBUILD) EnterAction(other);
}

void AreaUnlockStore::Offer(int areaID) {
  if (MachineAreaManager::IsUnlocked(areaID)) return;
  MachineAreaManager::Instance()->CurrentUnlockAreaID = areaID;
  OpenPanel(CustomEventNames::OnEnterAreaUnlock);
}

void AreaUnlockStore::EnterAction(engine::Node& /*obj*/) { Offer(myID); }

void MachineUpgradeStore::EnterAction(engine::Node& /*obj*/) {
  MachineAreaManager::Instance()->CurrentUpgradeMachineID = myID;
  OpenPanel(CustomEventNames::OnEnterMachineUpgrade);
}

void StoreAreaUpgradeStore::EnterAction(engine::Node& /*obj*/) {
  MachineAreaManager::Instance()->CurrentUpgradeStoreAreaID = myID;
  OpenPanel(CustomEventNames::OnClickStoreAreaUpgrade);
}

void StoreAreaEnterStore::Describe(engine::Fields<StoreAreaEnterStore>& fields) {
  fields("myStoreAreaBase", &StoreAreaEnterStore::myStoreAreaBase)("storePoint", &StoreAreaEnterStore::storePoint);
}

void StoreAreaEnterStore::OnTriggerEnter(engine::Node& other) {
  if (!BaseStore::IsPlayer(other)) return;
  // Set before the call below, which is given this pad and can ask IsPlayerOn.
  isInTrigger = true;
  GameManager::Player().PutSeedToStore(this, {});
}

void StoreAreaEnterStore::OnTriggerExit(engine::Node& other) {
  // Other bodies leaving the pad must not end the player's unloading.
  if (BaseStore::IsPlayer(other)) isInTrigger = false;
}

int StoreAreaEnterStore::Room() const { return myStoreAreaBase->Room(); }

void StoreAreaEnterStore::PushSeed(const std::string& colorID, bool isLast) {
  const WeedItemData item{WeedType::NormalItem, colorID};
  // `isLast` serves as the sort flag: of three pieces, the first two are only added, and the third
  // lays out and records the whole stock.
  myStoreAreaBase->PushItem(&WeedItemPool::Instance()->GetWeedItemBaseByData(item), isLast);
}

}  // namespace game
