#pragma once

#include <array>
#include <map>
#include <queue>

#include "core/framework/singleton.h"
#include "engine/scene/prefab.h"
#include "machine_area/items/weed_item_base.h"

namespace game {

/// Keeps the items that nobody holds, and hands them out again.
class WeedItemPool : public SingletonComponent<WeedItemPool> {
 public:
  static void Describe(engine::Fields<WeedItemPool>& fields);

  /// The item that has been idle longest, as it was left, or else a new one below `targetParent`.
  WeedItemBase& GetWeedItemBase(WeedType targetWeedType, engine::Node* targetParent);
  WeedItemBase& GetWeedItemBaseByData(const WeedItemData& targetWeedItemData);
  void PushWeedItemBase(engine::Ref<WeedItemBase> entryWeedItemBase);

 private:
  /// By `WeedType`.
  std::array<engine::Ref<engine::Node>, 4> weedItemParents;
  std::map<WeedType, engine::Asset<engine::Prefab>> WeedItemBasesPrefabs;
  std::map<WeedType, std::queue<engine::Ref<WeedItemBase>>> weeds;
};

}  // namespace game
