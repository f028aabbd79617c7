/*
 * Fills at the dock, sails once the hold has no room left, delivers at the far end and comes back
 * to dock again. The voyage state decides whether porters may load, and the hold is saved after
 * loading and unloading through Sort. StartInit sets capacity, path and hold before it docks the
 * vessel, since the wait at the dock depends on them.
 */
#include "machine_area/carriers/transport_vessel.h"

#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "machine_area/carriers/vessel_board.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"

namespace game {

void TransportVessel::Describe(engine::Fields<TransportVessel>& fields) {
  fields.Inherit<StoreAreaBase>()("targetCanvas", &TransportVessel::targetCanvas)("myPath", &TransportVessel::myPath);
}

void TransportVessel::OnStep() {
  const PathFollower::Arrival arrival = voyage.Step(GetNode());
  if (arrival == PathFollower::Arrival::AtStart) Dock();
  if (arrival == PathFollower::Arrival::AtEnd) UnloadItems();
}

void TransportVessel::RestoreData() {
  // Unlike a store's stock, the hold comes back in the order in which it was loaded.
  for (const WeedItemData& record : PlayerData::MachineAreaData().HamalWeedItemBases[myID]) {
    myAreaItems.Push(&WeedItemPool::Instance()->GetWeedItemBaseByData(record));
  }
  Sort();
}

void TransportVessel::Sort() {
  model.Stow(myAreaItems);
  targetCanvas->SetStoreTexts(myAreaItems);
  myAreaItems.Record(PlayerData::MachineAreaData().HamalWeedItemBases[myID]);
}

void TransportVessel::Clear() {
  StoreAreaBase::Clear();
  // Before that the targets needn't be read, as StartInit does so itself.
  if (init) UpdateTargetState();
}

bool TransportVessel::GetIfFull() const {
  // The voyage state is Idle from the beginning, so it can't tell a docked vessel from one not yet
  // set up; `init` has to be asked too.
  return StoreAreaBase::GetIfFull() || voyage.hamalState != HamalState::Idle || finish || !init;
}

engine::Task<> TransportVessel::StartInit(bool /*unlock*/) {
  if (init) co_return;
  MachineAreaManager::ShowIfUnlocked(targetCanvas->GetNode(), myLockAreaID);
  if (!MachineAreaManager::ShowIfUnlocked(GetNode(), myLockAreaID)) co_return;
  // Done before the model loads, so the board shows its targets during the wait.
  UpdateTargetState();
  co_await UpgradeForm(ArchiveSystem::IsBoughtMachinePacker() ? HamalLevel::Forklift : HamalLevel::Normal);
  // A second unlock may have come while the model was loading.
  if (init) co_return;
  voyage.myPath = myPath;
  RestoreData();
  init = true;
  // A voyage isn't resumed after loading: the vessel starts out docked, and a hold restored full
  // sends it off without a wait.
  Dock();
}

engine::Task<> TransportVessel::UpgradeForm(HamalLevel targetVesselLevel) {
  const HamalRating rating = HamalRating::Of(targetVesselLevel, myID);
  voyage.CalculateBaseSpeed(*myPath, rating.seconds);
  // Capacity and speed apply before the wait for the model, so StartInit can rely on them even if
  // loading takes long.
  myStoreAmount = rating.capacity;
  targetCanvas->SetCapacityText(myStoreAmount);
  const auto prefab =
      co_await MachineAreaManager::LoadObjectAsset(fmt::format("Vessel_{0}", engine::NameOf(targetVesselLevel)));
  model.Replace(GetNode(), *prefab, myAreaItems);
}

void TransportVessel::SetMenuAdSpeedUpFactor() {
  voyage.menuAdSpeedUpFactor = MachineAreaManager::Instance()->MenuAdSpeedFactor;
}

void TransportVessel::UpdateTargetState() {
  const LevelTarget target = LevelTarget::OfCurrentIsland();
  targetCanvas->ShowTarget(target);
  finish = target.IsMet();
}

void TransportVessel::Dock() {
  voyage.Idle();
  // Only one wait may run; a second would send the vessel off again while it is already sailing.
  waitCoroutine.Stop();
  waitCoroutine = StartRoutine(DoWaitToUnload());
}

engine::Routine TransportVessel::DoWaitToUnload() {
  GetNode().SetLocalEuler(kDockAngles);
  while (Room() > 0) co_await engine::Seconds(MachineAreaManager::kPollInterval);
  voyage.SetOut(GetNode());
}

void TransportVessel::UnloadItems() {
  // Counting a delivery saves the record, so the hold has to be empty in it by then.
  const ItemStack::Records delivery = PlayerData::MachineAreaData().HamalWeedItemBases[myID];
  myAreaItems.ReturnToPool();
  Sort();
  voyage.TurnBack(GetNode());
  PlayerData::MachineAreaData().AddWeedItems(delivery);
  // Has to follow AddWeedItems, so that `finish` takes this delivery into account and closes the
  // hold if it met the targets.
  UpdateTargetState();
}

}  // namespace game
