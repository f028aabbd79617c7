#pragma once

#include <string>
#include <vector>

#include "core/framework/big_number.h"
#include "engine/base/task.h"
#include "machine_area/items/weed_item_base.h"

namespace engine {
class Collider;
class Text;
class Timeline;
}  // namespace engine

namespace game {

class Conveyor;
class StoreAreaBase;
struct MachineData;

enum class MachineType { Clip, Box, Cigar };

/// Turns one item at a time into a bag, a box or a cigar, and pays for it. Its model's timeline sets the pace.
class MachineBase : public engine::Component {
 public:
  static void Describe(engine::Fields<MachineBase>& fields);

  /// Builds the machine and sets it going, once its area is unlocked. `unlock` says that this has only just happened.
  engine::Task<> Init(bool unlock);
  /// Takes the model that the packer flag asks for.
  engine::Task<> UpgradeForm();
  void UpgradeSpeed();
  void UpgradePrice();
  void SetMenuAdSpeedUpFactor();
  void Clear();

  WeedType OutWeedType() const { return static_cast<WeedType>(static_cast<int>(myMachineType) + 1); }
  float GetMyCurrentSpeedFactor() const { return mySpeedFactor; }
  int GetMyCurrentSpeedLevel() const { return mySpeedLevel; }
  float GetMyCurrentPriceAddition() const { return myPriceAddition; }
  int GetMyCurrentPriceLevel() const { return myPriceLevel; }
  /// Both answer -1 at the last level.
  float GetMyNextSpeedFactor() const;
  float GetMyNextPriceAddition() const;

 private:
  /// Shows either the machine or its label, and answers whether it is unlocked.
  bool ShowLockState();
  engine::Task<> InitMachineModel();
  void InitMachine(engine::Node& targetTransform);
  void RestoreData();
  const MachineData& Row(int level) const;
  /// Both stop at the last level.
  void SetSpeedLevel(int level);
  void SetPriceLevel(int level);
  void ApplySpeed();

  // The work cycle

  void WeedItemEnter(engine::Timeline& director);
  void WeedItemOut(engine::Timeline& director);
  void OnMachineFinish(engine::Timeline& director);
  bool CanWork() const;
  void Work();
  void WaitForWork();
  engine::Routine DoWaitWork();
  /// Makes `item`, which may be null, the one in work, and tells the record and the panels.
  void Hold(engine::Ref<WeedItemBase> item);
  void TakeIn(const WeedItemData& product);
  void SetWeedColor(const std::string& entryColorID);
  void GetMoney(const WeedItemBase& item) { PriceTextAnim(item.GetMyPrice(myPriceAddition)); }
  void PriceTextAnim(BigNumber entryBigNumber);

  engine::Ref<engine::Timeline> playableDirector;
  MachineType myMachineType = MachineType::Clip;
  engine::Ref<engine::Text> priceLabel;
  engine::Ref<StoreAreaBase> mySourceStoreAreaBase;
  engine::Ref<StoreAreaBase> myTargetStoreAreaBase;
  engine::Ref<Conveyor> myTargetConveyor;
  int myTargetConveyorPointIndex = 1;
  engine::Ref<WeedItemBase> myHandleWeedItemBase;
  std::vector<engine::Ref<engine::MeshRenderer>> weedMatMeshRenderers;
  int myID = 1;
  int myLockAreaID = 1;
  /// Whether the output goes straight into the store, and not onto the belt.
  bool outStoreArea = true;
  engine::Ref<engine::Collider> myCollider;
  engine::Ref<engine::Node> myOutline;
  int mySpeedLevel = 1;
  int myPriceLevel = 1;
  float mySpeedFactor = 1;
  float myPriceAddition = 1;
  bool init = false;
  engine::Routine waitCoroutine;
  float menuAdSpeedUpFactor = 1;
  engine::Ref<engine::Text> tipText;
};

}  // namespace game
