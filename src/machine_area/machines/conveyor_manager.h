#pragma once

#include <vector>

#include "engine/render/material.h"
#include "machine_area/machines/conveyor.h"

namespace game {

/// Holds the belts, and scrolls the material that they share.
class ConveyorManager : public engine::Component {
 public:
  static void Describe(engine::Fields<ConveyorManager>& fields);

  void OnStep() override;

  void Init();
  void UnlockArea();
  void Clear();

 private:
  std::vector<engine::Ref<Conveyor>> conveyors;
  engine::Asset<engine::Material> conveyorMaterial;
  float conveyorSpeed = 1;
};

}  // namespace game
