/*
 * Swaps the model below a body and lays the load out again on the new one.
 */
#include "machine_area/carriers/carrier_model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace game {

engine::Node& CarrierModel::Replace(engine::Node& body, const engine::Prefab& prefab, ItemStack& load) {
  const auto previous = model;
  model = &engine::Instantiate(prefab, &body);
  load.ForgetLayout();
  Stow(load);
  // Destroyed last, so that the load has left the old model before it goes.
  if (previous) engine::DestroyNow(*previous);
  return *model;
}

void CarrierModel::Stow(ItemStack& load) const {
  if (load.IsEmpty()) return;
  engine::Node& body = *model->Parent();
  const engine::Quat currentAngle = body.LocalRotation();
  // The body is turned only while the load is laid out, then gets its own rotation back.
  body.SetLocalEuler(loadingAngles);
  load.LayOut({model->At("WeedItemsPoint"), model->At("SortArea").Require<engine::MeshRenderer>(), {}, hideUp});
  body.SetLocalRotation(currentAngle);
}

}  // namespace game
