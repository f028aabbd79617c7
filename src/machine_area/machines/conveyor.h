#pragma once

#include <vector>

#include "machine_area/items/weed_item_base.h"

namespace game {

class StoreAreaBase;

/// A belt along the world's z axis, which takes a machine's output to a store.
class Conveyor : public engine::Component {
 public:
  static void Describe(engine::Fields<Conveyor>& fields);

  /// Shows the belt and restores its items, once its area is unlocked.
  void Init(bool unlock);
  /// Saved items enter again at the first point.
  void RestoreData();
  /// Entry points count from 1.
  void PushItem(engine::Ref<WeedItemBase> entryWeedItemBase, int entryPointIndex);
  /// Drops an item of this belt into the store.
  void PopItem(engine::Ref<WeedItemBase> targetWeedItemBase);
  void Clear();

 private:
  void TransportItem(engine::Ref<WeedItemBase> entryWeedItemBase, int entryPointIndex);
  void ItemGetEndPoint(engine::Ref<WeedItemBase> targetWeedItemBase) { PopItem(targetWeedItemBase); }
  /// The saved list runs in step with `myWeedItemBases`.
  std::vector<WeedItemData>& Saved() const;

  std::vector<engine::Ref<engine::Node>> myConveyorPoints;
  engine::Ref<engine::Node> endPoint;
  int myLockAreaID = 1;
  int myID = 1;
  /// The seconds from each entry point to the end.
  std::vector<int> transportTimes{0, 0};
  engine::Ref<StoreAreaBase> myTargetStoreAreaBase;
  bool init = false;
  std::vector<engine::Ref<WeedItemBase>> myWeedItemBases;
};

}  // namespace game
