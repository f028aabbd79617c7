/*
 * Hands out items by kind and takes them back, reusing the one that has been idle longest and
 * creating a new one only when none of that kind is idle.
 */
#include "machine_area/items/weed_item_pool.h"

namespace game {

void WeedItemPool::Describe(engine::Fields<WeedItemPool>& fields) {
  fields.Inherit<SingletonComponent>()("weedItemParents", &WeedItemPool::weedItemParents);
  fields("WeedItemBasesPrefabs", &WeedItemPool::WeedItemBasesPrefabs);
}

WeedItemBase& WeedItemPool::GetWeedItemBase(WeedType targetWeedType, engine::Node* targetParent) {
  auto& idle = weeds[targetWeedType];
  if (idle.empty())
    return engine::Instantiate(*WeedItemBasesPrefabs.at(targetWeedType), targetParent).Require<WeedItemBase>();
  WeedItemBase& item = *idle.front();
  idle.pop();
  item.GetNode().SetActive(true);
  return item;
}

WeedItemBase& WeedItemPool::GetWeedItemBaseByData(const WeedItemData& targetWeedItemData) {
  WeedItemBase& item = GetWeedItemBase(targetWeedItemData.MyWeedType, nullptr);
  // A reused item still has the colour and price of its last use, so it has to be set up again.
  item.Init(targetWeedItemData.MyWeedType, targetWeedItemData.MyColorId);
  return item;
}

void WeedItemPool::PushWeedItemBase(engine::Ref<WeedItemBase> entryWeedItemBase) {
  if (!entryWeedItemBase) return;
  // The item's own data decides the queue, so its kind must match the prefab it was made from, or
  // a later request gets the wrong model.
  const WeedType kind = entryWeedItemBase->GetWeedType();
  weeds[kind].push(entryWeedItemBase);
  engine::Node& node = entryWeedItemBase->GetNode();
  node.SetActive(false);
  node.SetParent(weedItemParents.at(static_cast<size_t>(kind)).Get(), engine::Keep::LocalPose);
  // Changing the parent keeps the local pose, so the offset from its last place is cleared here.
  node.SetLocalPosition({});
}

}  // namespace game
