#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/assets/sprite.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "engine/scene/prefab.h"

namespace game {

class AreaUnlockStore;
class ConveyorManager;
class HamalManager;
class MachineManager;
class StoreAreaBase;
class StoreAreaManager;
class TransportVessel;
class WeedItemBase;
struct MachineAreaConfigSo;

/// The one way into production: starts it, unlocks its areas, and answers the panels.
class MachineAreaManager : public SingletonComponent<MachineAreaManager> {
 public:
  /// How often whatever waits for items or for room looks again, in seconds.
  static constexpr double kPollInterval = 1;
  /// The island on which production begins.
  static constexpr int kFirstIsland = 2;

  static void Describe(engine::Fields<MachineAreaManager>& fields);
  static const MachineAreaConfigSo& Config();
  static engine::Task<engine::Asset<engine::Prefab>> LoadObjectAsset(std::string entryKey);
  static engine::Task<engine::Asset<engine::SpriteAtlas>> LoadAtlas(std::string entryKey);

  void OnCreate() override;

  // Start-up and islands

  engine::Task<> Init();
  /// At every island reset, throws away everything that is in production. `reload` says that the island stays the same.
  void Clear(bool reload);
  /// Notes a colour that grows on this island.
  void AddCurrentLevelItemString(const std::string& entryColorID);
  /// Shows the pads of the areas that can be unlocked now.
  void SetAreaUnlockState();
  void SetSellAreaObjects();
  void SetUnlockClipMachineTip();
  void SetArrows(bool targetState) { arrows->SetActive(targetState); }

  // Areas and forms

  static bool IsUnlocked(int areaID);
  /// Shows a node exactly if its area is unlocked, and answers whether it is.
  static bool ShowIfUnlocked(engine::Node& node, int areaID);
  static bool IfUnlockArea2() { return IsUnlocked(2); }
  static bool IfUnlockArea3() { return IsUnlocked(3); }
  static bool IfUnlockArea4() { return IsUnlocked(4); }
  static bool IfUnlockArea5() { return IsUnlocked(5); }
  /// Opens area `CurrentUnlockAreaID`, which the caller has charged for.
  engine::Task<> UnlockArea();
  /// Gives machines, porters and the vessel their packer forms.
  engine::Task<> UpgradeForm();
  void UpgradeHamal(int targetHamalID);
  void MenuAdSpeedUp();
  void ResetSpeedFactor() { SetSpeedFactor(1); }

  // Machine `CurrentUpgradeMachineID` and store `CurrentUpgradeStoreAreaID`. The caller charges for an upgrade, and a
  // next value is -1 at the last level.

  void UpgradeMachinePrice();
  void UpgradeMachineSpeed();
  void UpgradeStoreAreaLevel();
  float GetTargetMachineCurrentSpeedFactor() const;
  int GetTargetMachineSpeedLevel() const;
  float GetTargetMachineNextSpeedFactor() const;
  int GetTargetMachinePriceLevel() const;
  float GetTargetMachineNextPriceAddition() const;
  int GetTargetStoreAreaLevel() const;
  int GetTargetStoreAreaCurrentStoreAmount() const;
  int GetTargetStoreAreaNextStoreAmount() const;

  StoreAreaBase& GetTargetStoreArea(int targetStoreAreaID) const;
  engine::Ref<TransportVessel> GetTransportVessel() const { return transportVessel; }

  // Prices and colours, for display

  void SetCurrentHandleItem(int entryMachineID, engine::Ref<WeedItemBase> entryWeedItemBase);
  void SetMachinePriceAddition(int entryMachineID, float entryPriceAddition);
  float GetMachinePriceAddition(int entryMachineID) const;
  /// What the machine will be paid for the item in work or, if it has none, for one of the island's cheapest colour.
  double GetCurrentHandleItemPrice(int entryMachineID) const;
  double GetCurrentLevelItemSmallestPrice(int entryMachineID, float entryMachinePriceAddition) const;
  std::string GetCurrentLevelSmallestPriceItemColorID() const;
  static std::string GetItemColorNameByColorID(const std::string& entryColorID);
  /// The name of the colour that `GetCurrentHandleItemPrice` goes by, for machine `CurrentUpgradeMachineID`.
  std::string GetCurrentHandleItemColor() const;

  /// The price addition of the bagger, which every product shares in.
  float CurrentClipMachinePriceFactor = 1;
  float MenuAdSpeedFactor = 1;
  /// What the pad that was entered last stands for.
  int CurrentUnlockAreaID = 1;
  int CurrentUpgradeMachineID = 1;
  int CurrentUpgradeStoreAreaID = 1;
  /// After every gain or spending of dollars.
  engine::Signal<> CurrencyChangeAction;
  /// With the id of a machine that has taken or released its item.
  engine::Signal<int> CurrentMachineHandleItemChange;
  engine::Signal<> CloseHamalUpgradeAction;

 private:
  void OnUpgradeForm();
  void ClearHolders();
  void SetSpeedFactor(float factor);
  engine::Ref<WeedItemBase> HandledBy(int machineID) const;

  engine::Ref<MachineManager> machineManager;
  engine::Ref<StoreAreaManager> storeAreaManager;
  engine::Ref<HamalManager> hamalManager;
  engine::Ref<ConveyorManager> conveyorManager;
  /// May be missing.
  engine::Ref<TransportVessel> transportVessel;
  std::map<int, engine::Ref<AreaUnlockStore>> AreaUnlockStores;
  std::map<int, engine::Ref<WeedItemBase>> currentMachineHandleItems;
  std::map<int, float> machinePriceAdditions{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  /// In the order in which they were noted.
  std::vector<std::string> currentLevelItemColorIDs;
  std::vector<engine::Ref<engine::Node>> sellAreaObjects;
  engine::Ref<engine::Node> unlockClipMachineTip;
  engine::Ref<engine::Node> arrows;
  bool init = false;
};

}  // namespace game
