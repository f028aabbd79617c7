#pragma once

#include "engine/scene/prefab.h"
#include "machine_area/items/item_stack.h"

namespace game {

/// The model of a porter or the vessel, with the place on it where the load rides.
class CarrierModel {
 public:
  /// A load is stacked while `body` is turned to `angles`, so that it sits square on it.
  CarrierModel(engine::Vec3 angles, bool hidesUpperLayers) : loadingAngles(angles), hideUp(hidesUpperLayers) {}

  /// Puts a new model below `body`, moves the load onto it and destroys the previous one.
  engine::Node& Replace(engine::Node& body, const engine::Prefab& prefab, ItemStack& load);
  void Stow(ItemStack& load) const;

 private:
  engine::Vec3 loadingAngles;
  bool hideUp;
  engine::Ref<engine::Node> model;
};

}  // namespace game
