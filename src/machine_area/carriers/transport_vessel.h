#pragma once

#include "engine/base/task.h"
#include "machine_area/carriers/carrier_model.h"
#include "machine_area/carriers/path_follower.h"
#include "machine_area/stores/store_area_base.h"

namespace game {

class VesselBoard;

/// A store that sails off when it is full. What it delivers counts towards the island's targets.
class TransportVessel : public StoreAreaBase {
 public:
  static void Describe(engine::Fields<TransportVessel>& fields);

  void OnStep() override;

  void Init(bool unlock) override { StartInit(unlock); }
  void RestoreData() override;
  void Sort() override;
  void Clear() override;
  /// Also while it is away, and once the island's targets are met.
  bool GetIfFull() const override;

  /// Shows the vessel and restores its hold, once its area is unlocked.
  engine::Task<> StartInit(bool unlock);
  engine::Task<> UnlockArea() { return StartInit(true); }
  engine::Task<> UpgradeForm(HamalLevel targetVesselLevel);
  void SetMenuAdSpeedUpFactor();
  /// Reads the island's targets anew, and how much of them is delivered.
  void UpdateTargetState();

 private:
  static constexpr engine::Vec3 kDockAngles{0, -90, 0};

  void Dock();
  /// Waits at the dock until the hold is full.
  engine::Routine DoWaitToUnload();
  void UnloadItems();

  engine::Ref<VesselBoard> targetCanvas;
  engine::Ref<engine::Node> myPath;
  engine::Routine waitCoroutine;
  bool finish = false;
  PathFollower voyage;
  CarrierModel model{kDockAngles, false};
};

}  // namespace game
