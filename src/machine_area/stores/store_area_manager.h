/*
 * Passes calls about the stores on to them: set-up, unlocking and clearing go to the whole list in
 * order, while the numbered calls find one store and ask it. Level, stock and capacity stay in the
 * stores, so nothing here needs updating after an upgrade.
 */
#pragma once

#include <vector>

#include "machine_area/stores/store_area_base.h"

namespace game {

/// Holds the stores; store n is entry n - 1.
class StoreAreaManager : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreAreaManager>& fields) {
    fields("storeAreaBases", &StoreAreaManager::storeAreaBases);
  }

  void Init() {
    for (const auto store : storeAreaBases) store->Init(false);
  }
  void UnlockArea() {
    for (const auto store : storeAreaBases) store->Init(true);
  }
  void Clear() {
    for (const auto store : storeAreaBases) store->Clear();
  }

  // IDs start at 1; 0 or a number past the last store makes at() throw std::out_of_range.
  StoreAreaBase& GetTargetStoreArea(int id) const { return *storeAreaBases.at(id - 1); }
  void UpgradeStoreAreaLevel(int id) { GetTargetStoreArea(id).Upgrade(); }
  int GetTargetStoreAreaLevel(int id) const { return GetTargetStoreArea(id).GetMyLevel(); }
  int GetTargetStoreAreaCurrentStoreAmount(int id) const { return GetTargetStoreArea(id).GetMyCapacity(); }
  int GetTargetStoreAreaNextStoreAmount(int id) const { return GetTargetStoreArea(id).GetMyNextCapacity(); }

 private:
  std::vector<engine::Ref<StoreAreaBase>> storeAreaBases;
};

}  // namespace game
