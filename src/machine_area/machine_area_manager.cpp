/*
 * Ties the production managers to the save record, the island events and the panels. Init starts
 * stores, belts, machines, porters and vessel in that order, and events then clear them, note
 * colours or refresh the unlock pads. Panels and pads first set a Current id and then call a
 * method that uses it, so the id has to be right at the moment of the call. Prices and colours for
 * display come from the item a machine reports as in work, or from the island's noted colours.
 */
#include "machine_area/machine_area_manager.h"

#include <algorithm>
#include <ranges>

#include "core/config/game_config_manager.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/services/addressable_system.h"
#include "field/plants/data_controller.h"
#include "machine_area/carriers/hamal_manager.h"
#include "machine_area/carriers/transport_vessel.h"
#include "machine_area/machine_area_guide_controller.h"
#include "machine_area/machines/conveyor_manager.h"
#include "machine_area/machines/machine_manager.h"
#include "machine_area/pads.h"
#include "machine_area/stores/store_area_manager.h"

namespace game {
namespace {

// Unlocking this area takes away both the sell objects and the tip at the first machine.
constexpr int kFirstArea = 1;

// The id has to be in the table: an unknown colour fails in the lookup and gets no default level.
int LevelOfColor(const std::string& colorID) { return WeedColorConfig::weedLevelConfig.at(colorID); }

}  // namespace

void MachineAreaManager::Describe(engine::Fields<MachineAreaManager>& fields) {
  using Self = MachineAreaManager;
  fields.Inherit<SingletonComponent>()("machineManager", &Self::machineManager);
  fields("storeAreaManager", &Self::storeAreaManager)("hamalManager", &Self::hamalManager);
  fields("conveyorManager", &Self::conveyorManager)("transportVessel", &Self::transportVessel);
  fields("AreaUnlockStores", &Self::AreaUnlockStores)("sellAreaObjects", &Self::sellAreaObjects);
  fields("unlockClipMachineTip", &Self::unlockClipMachineTip)("arrows", &Self::arrows);
}

const MachineAreaConfigSo& MachineAreaManager::Config() { return *GameConfigManager::Instance()->MachineAreaConfigSo; }

engine::Task<engine::Asset<engine::Prefab>> MachineAreaManager::LoadObjectAsset(std::string entryKey) {
  return AddressableSystem::LoadAsset<engine::Prefab>(std::move(entryKey));
}

engine::Task<engine::Asset<engine::SpriteAtlas>> MachineAreaManager::LoadAtlas(std::string entryKey) {
  return AddressableSystem::LoadAsset<engine::SpriteAtlas>(std::move(entryKey));
}

void MachineAreaManager::OnCreate() {
  // An instance that fails the check must not listen, or events would be handled more than once.
  if (!CheckInstance()) return;
  CustomEventManager::OnListener(this, CustomEventNames::OnMachineAreaUpgradeForm, &MachineAreaManager::OnUpgradeForm);
  // The record belongs to the next island as soon as that is chosen, seconds before the island is reset. Nothing of
  // the old stock may be saved or delivered in between.
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterNextLevel, &MachineAreaManager::ClearHolders);
  CustomEventManager::OnListener(this, CustomEventNames::OnLevelReset, &MachineAreaManager::Clear);
  CustomEventManager::OnListener(this, CustomEventNames::OnLevelItemColorFound,
                                 &MachineAreaManager::AddCurrentLevelItemString);
  CustomEventManager::OnListener(this, CustomEventNames::OnSetSail, &MachineAreaManager::SetAreaUnlockState);
  CustomEventManager::OnListener(this, CustomEventNames::OnOfferAreaUnlock, &AreaUnlockStore::Offer);
  CustomEventManager::OnListener(this, CustomEventNames::OnCurrencyChange, [this] { CurrencyChangeAction.Emit(); });
}

engine::Task<> MachineAreaManager::Init() {
  if (init) co_return;
  // Set before the first wait, so that a second call made while prefabs are still loading returns
  // at once and starts nothing twice.
  init = true;
  SetAreaUnlockState();
  SetSellAreaObjects();
  // Stores and belts come first, or an early product would overwrite their saved stock.
  storeAreaManager->Init();
  conveyorManager->Init();
  co_await machineManager->Init();
  co_await hamalManager->Init();
  if (transportVessel) co_await transportVessel->StartInit(false);
  if (!DataController::Instance().CheckMachineAreaGuideState()) {
    engine::Instantiate(*co_await LoadObjectAsset("MachineAreaGuideController"));
    // The island was prepared before the guide was there, so a game restarted on the second island points out the
    // first machine here.
    SetUnlockClipMachineTip();
  }
}

void MachineAreaManager::Clear(bool reload) {
  ClearHolders();
  currentLevelItemColorIDs.clear();
  // After a reload the island is the same, so the arrows stay as they are.
  if (!reload) SetArrows(false);
  // Comes last, so that the record is written with the stock already emptied.
  PlayerData::MachineAreaData().Save();
}

void MachineAreaManager::AddCurrentLevelItemString(const std::string& entryColorID) {
  // A colour noted again keeps its first place. The order matters, because it settles ties in the
  // search for the cheapest colour.
  if (std::ranges::count(currentLevelItemColorIDs, entryColorID) == 0) currentLevelItemColorIDs.push_back(entryColorID);
}

void MachineAreaManager::SetAreaUnlockState() {
  for (const auto& [area, pad] : AreaUnlockStores) {
    // Each area with a pad needs an entry in the configuration. If its first island is 3, the pad
    // is hidden on island 2, appears from island 3 on, and goes once the area is unlocked.
    const int firstIsland = Config().AreaUnlockData.at(area).first;
    pad->GetNode().SetActive(ArchiveSystem::CurrentLevel() >= firstIsland && !IsUnlocked(area));
  }
}

void MachineAreaManager::SetSellAreaObjects() {
  for (const auto object : sellAreaObjects) object->SetActive(!IsUnlocked(kFirstArea));
}

void MachineAreaManager::SetUnlockClipMachineTip() {
  const auto guide = MachineAreaGuideController::Instance();
  if (!guide) return;
  // The tip depends on island and area alone, whereas the bubble also depends on the recorded
  // state of its step. The tip can therefore stay on while the bubble is hidden.
  const bool shown = ArchiveSystem::CurrentLevel() == kFirstIsland && !IsUnlocked(kFirstArea);
  unlockClipMachineTip->SetActive(shown);
  const std::string& step = GameConfigManager::Instance()->UpgradeClipMachine;
  if (shown && !DataController::Instance().CheckMachineAreaGuidanceDicState(step)) {
    guide->ShowGuide(step, true, unlockClipMachineTip);
  } else {
    guide->HideGuide();
  }
}

bool MachineAreaManager::IsUnlocked(int areaID) {
  // Ids count from 1 and the list from 0, so area 2 is entry 1. An id outside the list fails here
  // and is not taken for a locked area.
  return PlayerData::MachineAreaData().MachineAreaUnlockList.at(areaID - 1);
}

bool MachineAreaManager::ShowIfUnlocked(engine::Node& node, int areaID) {
  node.SetActive(IsUnlocked(areaID));
  return node.IsActiveSelf();
}

engine::Task<> MachineAreaManager::UnlockArea() {
  // The flag goes first, because the calls below read it through IsUnlocked and would otherwise
  // leave the pad of this area standing. The id is read before the first wait, so a pad entered
  // during loading does not change which area gets recorded.
  PlayerData::MachineAreaData().MachineAreaUnlockList.at(CurrentUnlockAreaID - 1) = true;
  SetSellAreaObjects();
  SetAreaUnlockState();
  // Stores and belts open ahead of the machines, as they do in Init.
  storeAreaManager->UnlockArea();
  conveyorManager->UnlockArea();
  if (transportVessel) co_await transportVessel->UnlockArea();
  co_await machineManager->UnlockArea();
  co_await hamalManager->UnlockArea();
}

engine::Task<> MachineAreaManager::UpgradeForm() {
  // The steps are awaited one after another, so the porters change form only when the machines are
  // done, and the vessel after both.
  co_await machineManager->UpgradeForm();
  co_await hamalManager->UpgradeForm();
  if (transportVessel) co_await transportVessel->UpgradeForm(HamalLevel::Forklift);
}

void MachineAreaManager::UpgradeHamal(int targetHamalID) {
  // Recorded even if the porter's form does not change now. Porter ids count from 1 as well.
  PlayerData::MachineAreaData().HamalsUpgradeList.at(targetHamalID - 1) = true;
  // A forklift is better still.
  if (!ArchiveSystem::IsBoughtMachinePacker()) hamalManager->Upgrade(HamalLevel::Higher, targetHamalID);
}

// The factor has no time limit here: it holds until ResetSpeedFactor sets it back to 1.
void MachineAreaManager::MenuAdSpeedUp() { SetSpeedFactor(Config().MenuAdSpeedFactor); }

void MachineAreaManager::UpgradeMachinePrice() { machineManager->UpgradeMachinePriceLevel(CurrentUpgradeMachineID); }

void MachineAreaManager::UpgradeMachineSpeed() { machineManager->UpgradeMachineSpeedLevel(CurrentUpgradeMachineID); }

void MachineAreaManager::UpgradeStoreAreaLevel() { storeAreaManager->UpgradeStoreAreaLevel(CurrentUpgradeStoreAreaID); }

float MachineAreaManager::GetTargetMachineCurrentSpeedFactor() const {
  return machineManager->GetTargetMachineCurrentSpeedFactor(CurrentUpgradeMachineID);
}

int MachineAreaManager::GetTargetMachineSpeedLevel() const {
  return machineManager->GetTargetMachineSpeedLevel(CurrentUpgradeMachineID);
}

float MachineAreaManager::GetTargetMachineNextSpeedFactor() const {
  return machineManager->GetTargetMachineNextSpeedFactor(CurrentUpgradeMachineID);
}

int MachineAreaManager::GetTargetMachinePriceLevel() const {
  return machineManager->GetTargetMachinePriceLevel(CurrentUpgradeMachineID);
}

float MachineAreaManager::GetTargetMachineNextPriceAddition() const {
  return machineManager->GetTargetMachineNextPriceAddition(CurrentUpgradeMachineID);
}

int MachineAreaManager::GetTargetStoreAreaLevel() const {
  return storeAreaManager->GetTargetStoreAreaLevel(CurrentUpgradeStoreAreaID);
}

int MachineAreaManager::GetTargetStoreAreaCurrentStoreAmount() const {
  return storeAreaManager->GetTargetStoreAreaCurrentStoreAmount(CurrentUpgradeStoreAreaID);
}

int MachineAreaManager::GetTargetStoreAreaNextStoreAmount() const {
  return storeAreaManager->GetTargetStoreAreaNextStoreAmount(CurrentUpgradeStoreAreaID);
}

// Takes its id from the caller, unlike the getters above, so the pad that was entered last has no
// influence.
StoreAreaBase& MachineAreaManager::GetTargetStoreArea(int targetStoreAreaID) const {
  return storeAreaManager->GetTargetStoreArea(targetStoreAreaID);
}

void MachineAreaManager::SetCurrentHandleItem(int entryMachineID, engine::Ref<WeedItemBase> entryWeedItemBase) {
  // Null may be stored and means that the machine has no item. CurrentMachineHandleItemChange is
  // not emitted here, so listeners learn of the change only when someone else emits it.
  currentMachineHandleItems[entryMachineID] = entryWeedItemBase;
}

void MachineAreaManager::SetMachinePriceAddition(int entryMachineID, float entryPriceAddition) {
  // Only ids already in the map, 1 to 5 from the start, are accepted, and any other is ignored.
  // The getter answers 1 for such an id, which leaves it without an addition.
  if (machinePriceAdditions.contains(entryMachineID)) machinePriceAdditions[entryMachineID] = entryPriceAddition;
}

float MachineAreaManager::GetMachinePriceAddition(int entryMachineID) const {
  return machinePriceAdditions.contains(entryMachineID) ? machinePriceAdditions.at(entryMachineID) : 1;
}

double MachineAreaManager::GetCurrentHandleItemPrice(int entryMachineID) const {
  const float addition = GetMachinePriceAddition(entryMachineID);
  const auto item = HandledBy(entryMachineID);
  // Both branches use the same addition, so the estimate for an idle machine includes its price
  // upgrades just as the price of a real item does.
  return item ? item->GetMyPrice(addition) : GetCurrentLevelItemSmallestPrice(entryMachineID, addition);
}

double MachineAreaManager::GetCurrentLevelItemSmallestPrice(int entryMachineID, float entryMachinePriceAddition) const {
  // With no item to ask, the kind comes from the machine's OutWeedType and the colour from the
  // island.
  return WeedItemBase::PriceOf(machineManager->GetMachine(entryMachineID).OutWeedType(),
                               GetCurrentLevelSmallestPriceItemColorID(), entryMachinePriceAddition);
}

std::string MachineAreaManager::GetCurrentLevelSmallestPriceItemColorID() const {
  // The list is empty after a reset until the first colour is noted, and the displays need a
  // colour even then.
  if (currentLevelItemColorIDs.empty()) return WeedColorConfig::Green;
  // Of equal levels, the colour recorded last.
  return std::ranges::min(currentLevelItemColorIDs | std::views::reverse, {}, LevelOfColor);
}

std::string MachineAreaManager::GetItemColorNameByColorID(const std::string& entryColorID) {
  // Looked up by level and not by id, so colours of the same level share one name.
  return WeedColorConfig::WeedColorRankConfig.at(LevelOfColor(entryColorID));
}

std::string MachineAreaManager::GetCurrentHandleItemColor() const {
  const auto item = HandledBy(CurrentUpgradeMachineID);
  // Chooses between item and cheapest colour just as GetCurrentHandleItemPrice does. Change both
  // together, or a panel would show the price of one colour beside the name of another.
  return GetItemColorNameByColorID(item ? item->GetColorID() : GetCurrentLevelSmallestPriceItemColorID());
}

void MachineAreaManager::OnUpgradeForm() {
  // Start-up reads the flag for itself.
  if (init && ArchiveSystem::IsBoughtMachinePacker()) UpgradeForm();
}

void MachineAreaManager::ClearHolders() {
  // Only the holders of items are emptied here. The noted colours and the arrows are left to
  // Clear.
  storeAreaManager->Clear();
  conveyorManager->Clear();
  machineManager->Clear();
  hamalManager->Clear();
  if (transportVessel) transportVessel->Clear();
}

void MachineAreaManager::SetSpeedFactor(float factor) {
  // Stored before the managers are told. Belts get no call: Conveyor reads this field as an item
  // sets off, so items already on a belt keep their old pace.
  MenuAdSpeedFactor = factor;
  machineManager->SpeedUp();
  hamalManager->SpeedUp();
  if (transportVessel) transportVessel->SetMenuAdSpeedUpFactor();
}

engine::Ref<WeedItemBase> MachineAreaManager::HandledBy(int machineID) const {
  // A machine that never reported and one that reported null give the same answer. Looking with
  // contains first adds no entry for an unknown id.
  return currentMachineHandleItems.contains(machineID) ? currentMachineHandleItems.at(machineID) : nullptr;
}

}  // namespace game
