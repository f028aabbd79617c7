#pragma once

#include "machine_area/items/item_stack.h"

namespace game {

/// A pallet on which items pile up, to a capacity that grows with its level.
class StoreAreaBase : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreAreaBase>& fields);

  /// Shows the store and restores its stock, once its area is unlocked.
  virtual void Init(bool unlock);
  virtual void RestoreData();
  /// Lays the stock out and records it.
  virtual void Sort();
  virtual void Clear();
  virtual bool GetIfFull() const { return Room() <= 0; }

  /// What does not fit goes back to the pool.
  void PushItem(engine::Ref<WeedItemBase> entryWeedItemBase, bool sort);
  /// What does not fit stays in `pushItems`.
  void PushItems(ItemStack& pushItems);
  /// Null if there is none.
  engine::Ref<WeedItemBase> PopItem();
  void PopItems(int pushAmount, ItemStack& entryWeedItemBases);
  void Upgrade();

  int GetWeedItemCount() const { return myAreaItems.Count(); }
  int GetMyCapacity() const { return myStoreAmount; }
  int Room() const { return myStoreAmount - GetWeedItemCount(); }
  int GetMyLevel() const { return myLevel; }
  /// -1 at the last level.
  int GetMyNextCapacity() const;

 protected:
  ItemStack myAreaItems;
  engine::Ref<engine::Node> weedItemsParent;
  engine::Ref<engine::MeshRenderer> storeArea;
  int myID = 1;
  int myLockAreaID = 1;
  int myStoreAmount = 10;
  bool init = false;

 private:
  /// Stops at the last row of the table.
  void SetLevel(int level);

  int myLevel = 1;
};

}  // namespace game
