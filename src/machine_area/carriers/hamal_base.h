#pragma once

#include <vector>

#include "engine/base/task.h"
#include "machine_area/carriers/carrier_model.h"
#include "machine_area/carriers/path_follower.h"

namespace engine {
class Animator;
}

namespace game {

class StoreAreaBase;

/// A porter, who carries items from one store to another. The first two choose theirs by the areas that are open.
class HamalBase : public engine::Component {
 public:
  static void Describe(engine::Fields<HamalBase>& fields);

  void OnStep() override;

  /// Shows the porter and sets him going, once his area is unlocked.
  engine::Task<> Init(bool unlock);
  /// Finds the route anew, after an area has been unlocked.
  void UnlockArea();
  engine::Task<> Upgrade(HamalLevel targetHamalLevel);
  void SetMenuAdSpeedUpFactor();
  void Clear();

  HamalLevel Level() const { return myHamalLevel; }

 private:
  engine::Task<> InitHamalModel();
  void RestoreData();
  /// Lays the cargo out and records it.
  void Sort();
  void PlayAnim(AnimatorState targetAnimatorState);

  // The route

  void Route();
  void ChangeTargetUnloadUnloadStoreArea();
  void ChangePath();

  // A trip

  void Idle();
  void LoadItem();
  void UnloadItem();
  engine::Routine DoWaitToLoad();
  engine::Routine DoWaitToUnload();
  /// Shows whatever the porter is doing now.
  void Animate();

  std::vector<engine::Ref<engine::Node>> myPathList;
  int myID = 1;
  int myLockAreaID = 1;
  HamalLevel myHamalLevel = HamalLevel::Normal;
  int myBaseCapacity = 1;
  ItemStack myWeedItemBases;
  engine::Ref<StoreAreaBase> myLoadStoreArea;
  engine::Ref<StoreAreaBase> myUnloadStoreArea1;
  engine::Ref<StoreAreaBase> myUnloadStoreArea2;
  engine::Ref<StoreAreaBase> myCurrentUnloadStoreArea;
  bool init = false;
  /// A forklift has none.
  engine::Ref<engine::Animator> myAnimator;
  PathFollower walk;
  CarrierModel model{{}, true};
};

}  // namespace game
