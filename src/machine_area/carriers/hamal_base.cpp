/*
 * Runs a porter's round: every step moves him along his path, reaching its start loads cargo and
 * reaching its end unloads it. When the store there has nothing to take or no room left, a routine
 * polls it and then repeats the same load or unload. A route has to be chosen before he is sent
 * off, because the walk reads its path from it. Cargo changes are followed by Sort, so the save
 * data keeps up with what he carries. Init can suspend while the model loads, so `init` is set
 * last and guards the calls that need a route.
 */
#include "machine_area/carriers/hamal_base.h"

#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/animator.h"
#include "machine_area/carriers/transport_vessel.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

/// The two porters who supply the lines with bags.
constexpr int kFirstLinePorter = 1;
constexpr int kSecondLinePorter = 2;

/// Their paths, and the stores at which those end.
enum Path { kToBoxes, kToCigars, kToVessel };
constexpr int kFirstBoxStore = 3;
constexpr int kFirstCigarStore = 4;
constexpr int kSecondBoxStore = 6;
constexpr int kSecondCigarStore = 7;

// The packer purchase overrides single upgrades. Ids count from 1 and the upgrade list from 0, so
// porter 2 reads entry 1.
HamalLevel SavedLevel(int id) {
  if (ArchiveSystem::IsBoughtMachinePacker()) return HamalLevel::Forklift;
  return PlayerData::MachineAreaData().HamalsUpgradeList.at(id - 1) ? HamalLevel::Higher : HamalLevel::Normal;
}

}  // namespace

void HamalBase::Describe(engine::Fields<HamalBase>& fields) {
  fields("myPathList", &HamalBase::myPathList)("myID", &HamalBase::myID)("myLockAreaID", &HamalBase::myLockAreaID);
  fields("myLoadStoreArea", &HamalBase::myLoadStoreArea)("myUnloadStoreArea1", &HamalBase::myUnloadStoreArea1);
  fields("myUnloadStoreArea2", &HamalBase::myUnloadStoreArea2);
}

void HamalBase::OnStep() {
  // The walk stops itself on reaching either end, so an arrival is reported once and not again on
  // every step of a wait.
  const PathFollower::Arrival arrival = walk.Step(GetNode());
  if (arrival == PathFollower::Arrival::AtStart) LoadItem();
  if (arrival == PathFollower::Arrival::AtEnd) UnloadItem();
}

engine::Task<> HamalBase::Init(bool /*unlock*/) {
  if (init || !MachineAreaManager::ShowIfUnlocked(GetNode(), myLockAreaID)) co_return;
  co_await Upgrade(SavedLevel(myID));
  // A second unlock may have come while the model was loading.
  if (init) co_return;
  // Route comes before HeadFor, which looks the waypoint up in walk.myPath, and RestoreData comes
  // before the choice of state, which depends on the cargo.
  Route();
  RestoreData();
  walk.HeadFor(GetNode(), 0, myWeedItemBases.IsEmpty() ? HamalState::CarryWithout : HamalState::CarryWith);
  Animate();
  init = true;
}

void HamalBase::UnlockArea() {
  if (!init) return;
  Route();
  // A wait left running would later call LoadItem or UnloadItem while he is already walking the
  // new route.
  StopRoutines();
  if (walk.hamalState == HamalState::CarryWith) {
    walk.HeadFor(GetNode(), walk.LastIndex(), HamalState::CarryWith);
  } else {
    walk.HeadFor(GetNode(), 0, HamalState::CarryWithout);
  }
  Animate();
}

engine::Task<> HamalBase::Upgrade(HamalLevel targetHamalLevel) {
  myHamalLevel = targetHamalLevel;
  const HamalRating rating = HamalRating::Of(myHamalLevel, myID);
  // Init gets here before Route has set walk.myPath, so the speed is measured on the first path
  // and kept for the others. If that path is 12 units long and takes 6 seconds, he walks 2 units a
  // second, and an 18-unit path takes him 9.
  walk.CalculateBaseSpeed(*myPathList.at(0), rating.seconds);
  myBaseCapacity = rating.capacity;
  return InitHamalModel();
}

void HamalBase::SetMenuAdSpeedUpFactor() {
  walk.menuAdSpeedUpFactor = MachineAreaManager::Instance()->MenuAdSpeedFactor;
  // Without an animator the factor is still kept in the walk; InitHamalModel calls this again once
  // a new model is in place.
  if (myAnimator) myAnimator->SetSpeed(walk.menuAdSpeedUpFactor);
}

void HamalBase::Clear() {
  if (!init) return;
  myWeedItemBases.ReturnToPool();
  Sort();
  // The target waypoint stays as it is, but from there ChangeTarget now steps back instead of
  // forward. If the target is the end of the path, he still arrives there, finds nothing left to
  // unload and turns back.
  walk.hamalState = HamalState::CarryWithout;
  Animate();
}

engine::Task<> HamalBase::InitHamalModel() {
  constexpr engine::Vec3 kModelPosition{0, 0.078f, 0};
  const auto prefab =
      co_await MachineAreaManager::LoadObjectAsset(fmt::format("Hamal_{0}", engine::NameOf(myHamalLevel)));
  engine::Node& instance = model.Replace(GetNode(), *prefab, myWeedItemBases);
  instance.SetLocalPosition(kModelPosition);
  myAnimator = instance.Child(0).Get<engine::Animator>();
  SetMenuAdSpeedUpFactor();
  Animate();
}

void HamalBase::RestoreData() {
  // Restore reverses the saved order and Sort then writes the list in the new order: a saved A, B,
  // C becomes the stack C, B, A, and is saved so.
  myWeedItemBases.Restore(PlayerData::MachineAreaData().HamalWeedItemBases[myID]);
  Sort();
}

void HamalBase::Sort() {
  model.Stow(myWeedItemBases);
  myWeedItemBases.Record(PlayerData::MachineAreaData().HamalWeedItemBases[myID]);
}

void HamalBase::PlayAnim(AnimatorState targetAnimatorState) {
  if (!myAnimator) return;
  // Clears the other triggers first, so that one set earlier and not yet used can't compete with
  // the new state.
  for (const AnimatorState state : engine::ValuesOf<AnimatorState>()) myAnimator->ResetTrigger(engine::NameOf(state));
  myAnimator->SetTrigger(engine::NameOf(targetAnimatorState));
}

void HamalBase::Route() {
  const MachineAreaManager& areas = *MachineAreaManager::Instance();
  const auto supply = [&](int boxStore, int cigarStore, bool makesCigars) {
    myUnloadStoreArea1 = &areas.GetTargetStoreArea(boxStore);
    // Until cigars are made both slots hold the box store, so swapping them changes nothing and
    // ChangePath returns early.
    myUnloadStoreArea2 = &areas.GetTargetStoreArea(makesCigars ? cigarStore : boxStore);
  };
  walk.myPath = myPathList.at(kToBoxes);
  if (myID == kSecondLinePorter) {
    supply(kSecondBoxStore, kSecondCigarStore, areas.IfUnlockArea5());
  } else if (myID == kFirstLinePorter && areas.IfUnlockArea2()) {
    supply(kFirstBoxStore, kFirstCigarStore, areas.IfUnlockArea3());
  } else if (myID == kFirstLinePorter) {
    walk.myPath = myPathList.at(kToVessel);
    myUnloadStoreArea1 = myUnloadStoreArea2 = areas.GetTransportVessel();
  }
  // LoadItem swaps the slots before he sets out, so the first load taken after this goes to the
  // second slot.
  myCurrentUnloadStoreArea = myUnloadStoreArea1;
}

void HamalBase::ChangeTargetUnloadUnloadStoreArea() {
  myCurrentUnloadStoreArea = myCurrentUnloadStoreArea == myUnloadStoreArea1 ? myUnloadStoreArea2 : myUnloadStoreArea1;
}

void HamalBase::ChangePath() {
  // With equal slots the path chosen by Route has to stand; otherwise the first porter, while he
  // serves the vessel, would be switched from kToVessel to kToBoxes.
  if (myUnloadStoreArea1 == myUnloadStoreArea2) return;
  walk.myPath = myPathList.at(myCurrentUnloadStoreArea == myUnloadStoreArea1 ? kToBoxes : kToCigars);
}

void HamalBase::Idle() {
  walk.Idle();
  Animate();
}

void HamalBase::LoadItem() {
  if (myLoadStoreArea->GetWeedItemCount() == 0) {
    StartRoutine(DoWaitToLoad());
    return;
  }
  myLoadStoreArea->PopItems(myBaseCapacity, myWeedItemBases);
  Sort();
  if (myID == kFirstLinePorter || myID == kSecondLinePorter) {
    // The swap must precede ChangePath, which picks the path by the current store, and both must
    // precede SetOut, which takes its waypoint from that path.
    ChangeTargetUnloadUnloadStoreArea();
    ChangePath();
  }
  walk.SetOut(GetNode());
  Animate();
}

void HamalBase::UnloadItem() {
  if (!myCurrentUnloadStoreArea->GetIfFull()) myCurrentUnloadStoreArea->PushItems(myWeedItemBases);
  Sort();
  // The store may have taken only part of the cargo. He stays with the rest until there is room,
  // and turns back only when he carries nothing.
  if (!myWeedItemBases.IsEmpty()) {
    StartRoutine(DoWaitToUnload());
    return;
  }
  walk.TurnBack(GetNode());
  Animate();
}

engine::Routine HamalBase::DoWaitToLoad() {
  Idle();
  while (myLoadStoreArea->GetWeedItemCount() == 0) co_await engine::Seconds(MachineAreaManager::kPollInterval);
  LoadItem();
}

engine::Routine HamalBase::DoWaitToUnload() {
  Idle();
  while (myCurrentUnloadStoreArea->GetIfFull()) co_await engine::Seconds(MachineAreaManager::kPollInterval);
  UnloadItem();
}

void HamalBase::Animate() {
  if (!walk.IsMoving()) {
    PlayAnim(AnimatorState::Idle);
  } else {
    PlayAnim(myWeedItemBases.IsEmpty() ? AnimatorState::WalkWithout : AnimatorState::WalkCarryWith);
  }
}

}  // namespace game
