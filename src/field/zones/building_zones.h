#pragma once

#include "core/framework/custom_event_names.h"
#include "field/zones/base_store.h"

namespace game {

/// The shop.
class BuyStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
  void ExitAction(engine::Node& /*obj*/) override { isCoimng = false; }
  bool ReturnComing() const { return isCoimng; }

 protected:
  /// A vehicle that was just bought appears inside the zone, which is not another visit.
  Entry GetEntry() const override { return isCoimng ? Entry::Knock : Entry::Visit; }

 private:
  bool isCoimng = false;
};

/// The upgrade station.
class PropertyStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
};

/// The factory.
class ProcessingPlantStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
};

/// Base of the buildings that open on a later island. Until then a notice answers their event.
class LockedBuildingStore : public BaseStore {
 public:
  void EnterAction(engine::Node& obj) override;
  void ExitAction(engine::Node& obj) override;

 protected:
  Entry GetEntry() const override { return IsUnlocked() ? Entry::Visit : Entry::Knock; }
  virtual bool IsUnlocked() const = 0;
  virtual Event<> EnterEvent() const = 0;
};

/// The museum with the album.
class HandBookStore : public LockedBuildingStore {
 protected:
  bool IsUnlocked() const override;
  Event<> EnterEvent() const override { return CustomEventNames::OnEnterWeedAlbum; }
};

/// The gas station.
class PetrolStationStore : public LockedBuildingStore {
 protected:
  bool IsUnlocked() const override;
  Event<> EnterEvent() const override { return CustomEventNames::OnEnterGasStation; }
};

/// Lies across the bridge, facing the island, and tells on which side the player leaves it.
class EnterOrLeaveIsland : public BaseStore {
 public:
  void ExitAction(engine::Node& obj) override;
  static void EnterIsLand();
  static void LeaveIsLand();

 protected:
  Entry GetEntry() const override { return Entry::PassThrough; }
};

}  // namespace game
