/*
 * Moves items in a straight line to a store and keeps the save record in step with what is on the
 * belt. PushItem places an item, records it and starts its move; the end of the move leads to
 * PopItem, which strikes the record and passes the item on. The live and the saved list are
 * matched by position alone, so they must change together.
 */
#include "machine_area/machines/conveyor.h"

#include <algorithm>
#include <utility>

#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"

namespace game {

namespace tween = engine::tween;

void Conveyor::Describe(engine::Fields<Conveyor>& fields) {
  fields("myConveyorPoints", &Conveyor::myConveyorPoints)("endPoint", &Conveyor::endPoint);
  fields("myLockAreaID", &Conveyor::myLockAreaID)("myID", &Conveyor::myID);
  fields("transportTimes", &Conveyor::transportTimes)("myTargetStoreAreaBase", &Conveyor::myTargetStoreAreaBase);
}

void Conveyor::Init(bool /*unlock*/) {
  // A locked belt returns without setting the flag, so a later call can still restore its items.
  if (init || !MachineAreaManager::ShowIfUnlocked(GetNode(), myLockAreaID)) return;
  RestoreData();
  init = true;
}

void Conveyor::RestoreData() {
  // The saved list is emptied first because PushItem records each item again; otherwise it would
  // grow during the loop.
  for (const WeedItemData& record : std::exchange(Saved(), {})) {
    PushItem(&WeedItemPool::Instance()->GetWeedItemBaseByData(record), 1);
  }
}

void Conveyor::PushItem(engine::Ref<WeedItemBase> entryWeedItemBase, int entryPointIndex) {
  if (!entryWeedItemBase) return;
  engine::Node& node = entryWeedItemBase->GetNode();
  node.SetParent(myConveyorPoints.at(entryPointIndex - 1).Get(), engine::Keep::LocalPose);
  node.SetLocalPosition({});
  node.SetLocalRotation({});
  myWeedItemBases.push_back(entryWeedItemBase);
  Saved().push_back(entryWeedItemBase->GetMyWeedItemData());
  TransportItem(entryWeedItemBase, entryPointIndex);
}

void Conveyor::PopItem(engine::Ref<WeedItemBase> targetWeedItemBase) {
  const auto found = std::ranges::find(myWeedItemBases, targetWeedItemBase);
  if (found == myWeedItemBases.end()) return;
  const auto index = found - myWeedItemBases.begin();
  // Items from entry points with different times may arrive out of order, so the record is struck
  // at the item's own index, not at the front.
  if (auto& saved = Saved(); index < std::ssize(saved)) saved.erase(saved.begin() + index);
  myWeedItemBases.erase(found);
  myTargetStoreAreaBase->PushItem(targetWeedItemBase, true);
}

void Conveyor::Clear() {
  if (!init) return;
  for (const auto item : std::exchange(myWeedItemBases, {})) {
    // Must precede the return to the pool, or the old move would go on shifting an item that is in
    // use elsewhere.
    tween::KillAll(item->GetNode());
    WeedItemPool::Instance()->PushWeedItemBase(item);
  }
  Saved().clear();
}

void Conveyor::TransportItem(engine::Ref<WeedItemBase> entryWeedItemBase, int entryPointIndex) {
  // At a factor of 2, a time of 6 seconds becomes 3.
  const float seconds =
      static_cast<float>(transportTimes.at(entryPointIndex - 1)) / MachineAreaManager::Instance()->MenuAdSpeedFactor;
  tween::Move(entryWeedItemBase->GetNode(), tween::Axis::Z, endPoint->Position().z, seconds)
      .Eased(engine::Ease::Linear)
      .OwnedBy(this)
      .Then([this, entryWeedItemBase] { ItemGetEndPoint(entryWeedItemBase); });
}

std::vector<WeedItemData>& Conveyor::Saved() const { return PlayerData::MachineAreaData().ConveyorWeedItemBases[myID]; }

}  // namespace game
