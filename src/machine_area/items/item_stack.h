#pragma once

#include <vector>

#include "machine_area/items/weed_item_base.h"

namespace game {

/// The items of a store, a porter or the vessel, last in first out. It knows which of them have come since it was last
/// laid out or recorded, so that both cost what has changed and not what is held.
class ItemStack {
 public:
  using Records = std::vector<WeedItemData>;

  /// Where and how a stack is shown.
  struct Layout {
    engine::Node& parent;
    const engine::MeshRenderer& box;
    engine::Vec3 itemAngles;
    bool hideUp;
  };

  int Count() const { return static_cast<int>(items.size()); }
  bool IsEmpty() const { return items.empty(); }
  /// Bottom first.
  const std::vector<engine::Ref<WeedItemBase>>& Items() const { return items; }

  void Push(engine::Ref<WeedItemBase> item) { items.push_back(item); }
  /// Null if there is none.
  engine::Ref<WeedItemBase> Pop();
  /// Hands over up to `most` items, one by one from the top.
  void MoveTo(ItemStack& other, int most);
  void ReturnToPool();

  /// Pushes an item for each record, the last one first, so a saved stack comes back upside down.
  void Restore(const Records& saved);
  /// Brings the stack's own saved list up to date.
  void Record(Records& saved);
  void LayOut(const Layout& layout);
  /// Has the next layout place every item, as a new parent or box needs.
  void ForgetLayout() { placed = 0; }

 private:
  std::vector<engine::Ref<WeedItemBase>> items;
  /// How many items, from the bottom, are in their places, and how many in the saved list.
  size_t placed = 0;
  size_t recorded = 0;
};

}  // namespace game
