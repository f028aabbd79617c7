/*
 * Keeps the stock of one store, with its level and capacity. Items come and go singly or in
 * stacks, and Sort then lays the stock out and writes it to the save record.
 */
#include "machine_area/stores/store_area_base.h"

#include <algorithm>

#include "core/config/game_config_manager.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/render/mesh_renderer.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

constexpr engine::Vec3 kLyingDown{90, 0, 0};

const std::vector<StoreAreaData>& LevelsOf(int id) {
  return GameConfigManager::Instance()->StoreAreaDataSos.at(id - 1)->StoreAreaDatas;
}

}  // namespace

void StoreAreaBase::Describe(engine::Fields<StoreAreaBase>& fields) {
  fields("weedItemsParent", &StoreAreaBase::weedItemsParent)("storeArea", &StoreAreaBase::storeArea);
  fields("myID", &StoreAreaBase::myID)("myLockAreaID", &StoreAreaBase::myLockAreaID);
}

void StoreAreaBase::Init(bool /*unlock*/) {
  // A locked store leaves `init` off, so that a call after the unlock still sets it up.
  if (init || !MachineAreaManager::ShowIfUnlocked(GetNode(), myLockAreaID)) return;
  SetLevel(PlayerData::MachineAreaData().GetStoreAreaLevel(myID));
  RestoreData();
  init = true;
}

void StoreAreaBase::RestoreData() {
  const auto saved = PlayerData::MachineAreaData().GetStoreAreaWeedItemDatas(myID);
  if (!saved) return;
  myAreaItems.Restore(*saved);
  Sort();
}

void StoreAreaBase::Sort() {
  myAreaItems.LayOut({*weedItemsParent, *storeArea, kLyingDown, true});
  // Until this runs, an item pushed with `sort` off is missing from the record, so a batch must
  // end with a sorted push.
  myAreaItems.Record(PlayerData::MachineAreaData().StoreAreaWeedItemBases[myID]);
}

void StoreAreaBase::Clear() {
  // Start-up clears before it restores, and must leave the saved stock alone.
  if (!init) return;
  myAreaItems.ReturnToPool();
  Sort();
}

void StoreAreaBase::PushItem(engine::Ref<WeedItemBase> entryWeedItemBase, bool sort) {
  if (!entryWeedItemBase) return;
  // A full store sends the item back to the pool and does not tell the caller.
  if (Room() <= 0) {
    WeedItemPool::Instance()->PushWeedItemBase(entryWeedItemBase);
    return;
  }
  myAreaItems.Push(entryWeedItemBase);
  if (sort) Sort();
}

void StoreAreaBase::PushItems(ItemStack& pushItems) {
  // The free room is the limit: with room for 3, a stack of 5 keeps 2.
  pushItems.MoveTo(myAreaItems, Room());
  Sort();
}

engine::Ref<WeedItemBase> StoreAreaBase::PopItem() {
  const auto item = myAreaItems.Pop();
  // An empty store answers null and has nothing new to lay out.
  if (item) Sort();
  return item;
}

void StoreAreaBase::PopItems(int pushAmount, ItemStack& entryWeedItemBases) {
  myAreaItems.MoveTo(entryWeedItemBases, pushAmount);
  Sort();
}

void StoreAreaBase::Upgrade() {
  SetLevel(myLevel + 1);
  PlayerData::MachineAreaData().StoreAreasLevel[myID] = myLevel;
  Sort();
}

int StoreAreaBase::GetMyNextCapacity() const {
  const auto& levels = LevelsOf(myID);
  // Levels count from 1, so index myLevel is already the next one: level 2 of 3 reads index 2, and
  // level 3 answers -1.
  return myLevel < std::ssize(levels) ? levels[myLevel].StoreAmount : -1;
}

void StoreAreaBase::SetLevel(int level) {
  const auto& levels = LevelsOf(myID);
  // Capped at the last row, so upgrading a store at level 3 of 3 leaves it there. The level must
  // be at least 1.
  myLevel = std::min(level, static_cast<int>(levels.size()));
  myStoreAmount = levels.at(myLevel - 1).StoreAmount;
}

}  // namespace game
