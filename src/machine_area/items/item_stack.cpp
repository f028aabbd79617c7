/*
 * Keeps a stack of items together with two counts, of those already placed and those already
 * saved, so that layout and saving handle only the items above them.
 */
#include "machine_area/items/item_stack.h"

#include <algorithm>
#include <ranges>

#include "machine_area/items/sort_helper.h"
#include "machine_area/items/weed_item_pool.h"

namespace game {

engine::Ref<WeedItemBase> ItemStack::Pop() {
  if (items.empty()) return nullptr;
  const auto top = items.back();
  items.pop_back();
  // Lowering the counts marks the slot as changed: after a pop from 5 placed items and a push, the
  // size is 5 again but `placed` is 4, so the new item gets laid out.
  placed = std::min(placed, items.size());
  recorded = std::min(recorded, items.size());
  return top;
}

void ItemStack::MoveTo(ItemStack& other, int most) {
  for (int moved = 0; moved < most && !IsEmpty(); ++moved) other.Push(Pop());
}

void ItemStack::ReturnToPool() {
  while (!IsEmpty()) WeedItemPool::Instance()->PushWeedItemBase(Pop());
}

void ItemStack::Restore(const Records& saved) {
  for (const WeedItemData& record : std::views::reverse(saved)) {
    Push(&WeedItemPool::Instance()->GetWeedItemBaseByData(record));
  }
}

void ItemStack::Record(Records& saved) {
  // Cuts the list back to the part that still matches, then appends the rest. With 5 saved, two
  // popped and one pushed, it keeps 3 and adds 1.
  saved.resize(std::min(recorded, saved.size()));
  while (saved.size() < items.size()) saved.push_back(items[saved.size()]->GetMyWeedItemData());
  recorded = items.size();
}

void ItemStack::LayOut(const Layout& layout) {
  for (const auto item : items | std::views::drop(placed)) {
    engine::Node& node = item->GetNode();
    node.SetParent(&layout.parent, engine::Keep::LocalPose);
    node.SetLocalEuler(layout.itemAngles);
    if (!layout.hideUp) node.SetActive(true);
  }
  SortHelper::HelpSort(layout.box, items, layout.hideUp, placed);
  placed = items.size();
}

}  // namespace game
