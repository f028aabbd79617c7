#pragma once

#include <array>

#include "machine_area/items/item_stack.h"
#include "machine_area/level_target.h"

namespace game {

/// The sign at the dock, which shows the island's targets and what is in the vessel's hold.
class VesselBoard : public engine::Component {
 public:
  static void Describe(engine::Fields<VesselBoard>& fields);

  void ShowTarget(const LevelTarget& target) const;
  void SetCapacityText(int capacity) const;
  void SetStoreTexts(const ItemStack& hold) const;

 private:
  LevelTargetRows rows;
  /// By `WeedType`.
  std::array<engine::Ref<engine::Text>, 4> myStoreTexts;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> capacityText;
};

}  // namespace game
