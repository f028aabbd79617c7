#pragma once

#include "field/player/seed_intake.h"
#include "field/zones/base_store.h"

namespace game {

class StoreAreaBase;

/// Base of the pads that stop the player and open a panel for one area, machine or store.
class MachineAreaPad : public BaseStore {
 public:
  static void Describe(engine::Fields<MachineAreaPad>& fields);

  void OnTriggerEnter(engine::Node& other) override;

 protected:
  int myID = 1;
};

/// Offers a locked area.
class AreaUnlockStore : public MachineAreaPad {
 public:
  /// Stops play and opens the panel, unless the area is unlocked already.
  static void Offer(int areaID);

  void EnterAction(engine::Node& obj) override;
};

/// Offers a machine's next levels.
class MachineUpgradeStore : public MachineAreaPad {
 public:
  void EnterAction(engine::Node& obj) override;
};

/// Offers a store's next level.
class StoreAreaUpgradeStore : public MachineAreaPad {
 public:
  void EnterAction(engine::Node& obj) override;
};

/// The pad on which the player unloads into a store.
class StoreAreaEnterStore : public SeedIntake {
 public:
  static void Describe(engine::Fields<StoreAreaEnterStore>& fields);

  void OnTriggerEnter(engine::Node& other) override;
  void OnTriggerExit(engine::Node& other) override;
  bool IsPlayerOn() const override { return isInTrigger; }
  int Room() const override;
  void PushSeed(const std::string& colorID, bool isLast) override;
  engine::Vec3 DropPoint() const override { return storePoint->Position(); }

  engine::Ref<StoreAreaBase> myStoreAreaBase;
  bool isInTrigger = false;
  /// Where the pieces fly to.
  engine::Ref<engine::Node> storePoint;
};

}  // namespace game
