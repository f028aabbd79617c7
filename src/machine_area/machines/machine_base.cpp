/*
 * Runs a machine's work cycle, which the signals of its model's timeline drive. At the push, one
 * item leaves the source store and a product of the same colour is taken in. At the pop, that
 * product goes to the target store or the belt and is paid for. At the finish, the timeline is
 * rewound and either plays again or waits for work. Init has to load the model before any of this,
 * because Work and WaitForWork use the timeline unchecked.
 */
#include "machine_area/machines/machine_base.h"

#include <algorithm>

#include "core/config/game_config_manager.h"
#include "core/economy/currency_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/machines/conveyor.h"
#include "machine_area/machines/machine.h"
#include "machine_area/stores/store_area_base.h"

namespace game {
namespace {

namespace tween = engine::tween;

}  // namespace

void MachineBase::Describe(engine::Fields<MachineBase>& fields) {
  using Self = MachineBase;
  fields("myMachineType", &Self::myMachineType)("myID", &Self::myID)("myLockAreaID", &Self::myLockAreaID);
  fields("mySourceStoreAreaBase", &Self::mySourceStoreAreaBase)("myTargetStoreAreaBase", &Self::myTargetStoreAreaBase);
  fields("outStoreArea", &Self::outStoreArea)("myTargetConveyor", &Self::myTargetConveyor);
  fields("myTargetConveyorPointIndex", &Self::myTargetConveyorPointIndex);
  fields("priceLabel", &Self::priceLabel)("tipText", &Self::tipText);
  fields("myCollider", &Self::myCollider)("myOutline", &Self::myOutline);
}

engine::Task<> MachineBase::Init(bool unlock) {
  // The flag is set only at the very end, so a locked machine leaves it off and a later call,
  // after the unlock, goes through the whole set-up.
  if (init) co_return;
  // A locked machine has its levels too: the offer to build it shows what it will earn.
  SetSpeedLevel(PlayerData::MachineAreaData().GetMachineSpeedLevel(myID));
  SetPriceLevel(PlayerData::MachineAreaData().GetMachinePriceLevel(myID));
  if (!ShowLockState()) co_return;
  myCollider->GetNode().SetActive(true);
  co_await InitMachineModel();
  if (unlock && myMachineType == MachineType::Clip)
    CustomEventManager::DispatchEvent(CustomEventNames::OnClipMachineUnlocked);
  // This has to follow the model, whose parts it colours, and precede the choice below, which asks
  // whether an item is in work.
  RestoreData();
  // An item already in work needs no input, so the machine plays even if the source store is
  // empty.
  myHandleWeedItemBase || CanWork() ? Work() : WaitForWork();
  init = true;
}

engine::Task<> MachineBase::UpgradeForm() {
  // With the flag off, Init runs again in full and loads the model anew. Passing false keeps the
  // unlock event from being sent a second time, and the item in work is kept.
  init = false;
  return Init(false);
}

void MachineBase::UpgradeSpeed() {
  SetSpeedLevel(mySpeedLevel + 1);
  // The level is stored after the cap, so an upgrade at the last level leaves the record as it
  // was.
  PlayerData::MachineAreaData().MachinesSpeedLevel[myID] = mySpeedLevel;
}

void MachineBase::UpgradePrice() {
  SetPriceLevel(myPriceLevel + 1);
  PlayerData::MachineAreaData().MachinesPriceLevel[myID] = myPriceLevel;
}

void MachineBase::SetMenuAdSpeedUpFactor() {
  // This is a copy, so the call must be repeated whenever the manager's factor changes.
  menuAdSpeedUpFactor = MachineAreaManager::Instance()->MenuAdSpeedFactor;
  ApplySpeed();
}

void MachineBase::Clear() {
  // Not `init`, which is off while a working machine waits for its new model.
  if (!playableDirector) return;
  // Before the first model the return above also leaves the saved item alone. From here on, Hold
  // replaces that record with an empty one.
  WeedItemPool::Instance()->PushWeedItemBase(myHandleWeedItemBase);
  Hold(nullptr);
  WaitForWork();
}

float MachineBase::GetMyNextSpeedFactor() const {
  // With a last level of 5, level 4 reads row 5, while level 5 answers -1 and reads no row.
  return mySpeedLevel < MachineAreaManager::Config().MachineMaxSpeedLevel ? Row(mySpeedLevel + 1).SpeedRate : -1;
}

float MachineBase::GetMyNextPriceAddition() const {
  return myPriceLevel < MachineAreaManager::Config().MachineMaxPriceLevel ? Row(myPriceLevel + 1).PriceAddition : -1;
}

bool MachineBase::ShowLockState() {
  const bool unlocked = MachineAreaManager::ShowIfUnlocked(GetNode(), myLockAreaID);
  tipText->GetNode().SetActive(!unlocked);
  tipText->SetText(fmt::format("Level {0}\nUnlock", MachineAreaManager::Config().AreaUnlockData.at(myID).first));
  ExtensionTools::TrySetActive(myOutline, unlocked);
  return unlocked;
}

engine::Task<> MachineBase::InitMachineModel() {
  // The key picks both the prefab and its place in MachinePositions, so the two must use the same
  // names.
  const std::string key = fmt::format("Machine_{0}_{1}", engine::NameOf(myMachineType),
                                      ArchiveSystem::IsBoughtMachinePacker() ? "True" : "False");
  const auto prefab = co_await MachineAreaManager::LoadObjectAsset(key);
  engine::Node& model = engine::Instantiate(*prefab, &GetNode());
  model.SetLocalPosition(MachineAreaManager::Config().MachinePositions.at(key));
  // The old model stays until the new one is loaded and placed, so the machine is not bare during
  // the wait. It must go before InitMachine, which points playableDirector at the new timeline.
  if (playableDirector) engine::DestroyNow(playableDirector->GetNode());
  InitMachine(model);
}

void MachineBase::InitMachine(engine::Node& targetTransform) {
  auto& machine = targetTransform.Require<Machine>();
  playableDirector = &targetTransform.Require<engine::Timeline>();
  weedMatMeshRenderers = machine.weedMatMeshRenderers;
  machine.OnMachinePush.Connect(this, std::bind_front(&MachineBase::WeedItemEnter, this));
  machine.OnMachinePop.Connect(this, std::bind_front(&MachineBase::WeedItemOut, this));
  machine.OnMachineFinished.Connect(this, std::bind_front(&MachineBase::OnMachineFinish, this));
  // Speeds set before there was a timeline were only stored, and a new model starts without them.
  ApplySpeed();
}

void MachineBase::RestoreData() {
  // After a change of model the item is still held, and only the new parts need its colour. The
  // record is used when nothing is held, so the same product is not made twice.
  if (myHandleWeedItemBase) {
    SetWeedColor(myHandleWeedItemBase->GetColorID());
  } else if (const auto saved = PlayerData::MachineAreaData().GetMachineWeedItemData(myID)) {
    TakeIn(*saved);
  }
}

const MachineData& MachineBase::Row(int level) const {
  // IDs and levels count from 1 and the lists from 0: machine 2 at level 3 reads entry 1, row 2.
  return GameConfigManager::Instance()->MachineDataSos.at(myID - 1)->MachineDatas.at(level - 1);
}

void MachineBase::SetSpeedLevel(int level) {
  // Only the top is capped, so the level passed in must be at least 1.
  mySpeedLevel = std::min(level, MachineAreaManager::Config().MachineMaxSpeedLevel);
  mySpeedFactor = Row(mySpeedLevel).SpeedRate;
  ApplySpeed();
}

void MachineBase::SetPriceLevel(int level) {
  myPriceLevel = std::min(level, MachineAreaManager::Config().MachineMaxPriceLevel);
  myPriceAddition = Row(myPriceLevel).PriceAddition;
  MachineAreaManager& manager = *MachineAreaManager::Instance();
  manager.SetMachinePriceAddition(myID, myPriceAddition);
  // If there are several Clip machines, this holds the addition that was set last.
  if (myMachineType == MachineType::Clip) manager.CurrentClipMachinePriceFactor = myPriceAddition;
}

void MachineBase::ApplySpeed() {
  // The two factors multiply: 1.5 from the level and 2 from the ad play the timeline at 3.
  if (playableDirector) playableDirector->SetSpeed(mySpeedFactor * menuAdSpeedUpFactor);
}

void MachineBase::WeedItemEnter(engine::Timeline& /*director*/) {
  // A product restored or kept over a change of model is still in work when the timeline starts
  // again. Taking another would overwrite it and use up an input.
  if (myHandleWeedItemBase) return;
  const auto input = mySourceStoreAreaBase->PopItem();
  // Stock that CanWork saw may be gone by the time the timeline reaches this signal.
  if (!input) {
    WaitForWork();
    return;
  }
  // The product takes its colour from the input, so this comes before the input goes back to the
  // pool.
  TakeIn({OutWeedType(), input->GetColorID()});
  WeedItemPool::Instance()->PushWeedItemBase(input);
}

void MachineBase::WeedItemOut(engine::Timeline& /*director*/) {
  const auto item = myHandleWeedItemBase;
  // A push that found no input leaves nothing to send out, and nothing is paid.
  if (!item) return;
  item->GetNode().SetActive(true);
  if (outStoreArea) {
    myTargetStoreAreaBase->PushItem(item, true);
  } else {
    myTargetConveyor->PushItem(item, myTargetConveyorPointIndex);
  }
  // Hold empties the field, so the price below is asked of the local copy.
  Hold(nullptr);
  GetMoney(*item);
}

void MachineBase::OnMachineFinish(engine::Timeline& director) {
  director.SetTime(0);
  CanWork() ? Work() : WaitForWork();
}

bool MachineBase::CanWork() const {
  // A full target store holds the machine up only if the output goes there; a belt does not.
  return mySourceStoreAreaBase->GetWeedItemCount() > 0 && !(outStoreArea && myTargetStoreAreaBase->GetIfFull());
}

void MachineBase::Work() {
  // A wait left running would later start the timeline by itself.
  waitCoroutine.Stop();
  playableDirector->Play();
}

void MachineBase::WaitForWork() {
  waitCoroutine.Stop();
  waitCoroutine = StartRoutine(DoWaitWork());
}

engine::Routine MachineBase::DoWaitWork() {
  playableDirector->SetTime(0);
  // Applies the pose of time 0, so that a waiting machine rests at its start and not where it
  // halted.
  playableDirector->Evaluate();
  playableDirector->Stop();
  while (!CanWork()) co_await engine::Seconds(MachineAreaManager::kPollInterval);
  // Work is not used here, because it would stop the very routine that is running.
  playableDirector->Play();
}

void MachineBase::Hold(engine::Ref<WeedItemBase> item) {
  myHandleWeedItemBase = item;
  PlayerData::MachineAreaData().SetMachineWeedItemBases(myID,
                                                        item ? std::optional(item->GetMyWeedItemData()) : std::nullopt);
  MachineAreaManager& manager = *MachineAreaManager::Instance();
  manager.SetCurrentHandleItem(myID, item);
  // Sent last, so that listeners find the field, the record and the manager already changed.
  manager.CurrentMachineHandleItemChange.Emit(myID);
}

void MachineBase::TakeIn(const WeedItemData& product) {
  WeedItemBase& item = WeedItemPool::Instance()->GetWeedItemBase(product.MyWeedType, &GetNode());
  item.Init(product.MyWeedType, product.MyColorId);
  // The product stays hidden inside the machine until WeedItemOut shows it.
  item.GetNode().SetActive(false);
  SetWeedColor(product.MyColorId);
  Hold(&item);
}

void MachineBase::SetWeedColor(const std::string& entryColorID) {
  const auto& material = GameConfigManager::Instance()->WeedItemMaterials.at(entryColorID);
  for (const auto part : weedMatMeshRenderers) part->SetMaterial(material);
}

void MachineBase::PriceTextAnim(BigNumber entryBigNumber) {
  static constexpr float kRestingHeight = 0.361f;
  constexpr float kTopHeight = 0.5f;
  constexpr double kRiseSeconds = 0.8;

  const std::string paid = CurrencySystem::ObtainDollar(entryBigNumber, false, true);
  engine::Node& label = priceLabel->GetNode();
  // Ends a rise that is still under way, whose last step hides the label and puts it back at its
  // resting height. Hence it comes before the label is shown.
  tween::CompleteAll(label);
  label.SetActive(true);
  ExtensionTools::AssignText(priceLabel, "+<sprite=0>" + paid);
  tween::MoveLocal(label, tween::Axis::Y, kTopHeight, kRiseSeconds).Then([&label] {
    label.SetActive(false);
    label.SetLocalPosition(ExtensionTools::With(label.LocalPosition(), {.y = kRestingHeight}));
  });
}

}  // namespace game
