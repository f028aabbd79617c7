/*
 * Runs a standing plant that is taken from a pool and given back. GetSpawn must come before the
 * growing and the materials, as they use the nodes it finds.
 */
#include "field/plants/tree_controller.h"

#include "core/framework/extension_tools.h"
#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void TreeController::GetSpawn() {
  if (treeObject) return;
  treeObject = &GetNode().At("Tree");
  treeMesh = &treeObject->At("Leaf").Require<engine::MeshRenderer>();
  ganMesh = &treeObject->At("Gan").Require<engine::MeshRenderer>();
}

void TreeController::LoseSpawn() {
  SetTreeActive(true);
  // Lets go of the record, so that a plant waiting in the pool does not keep it alive.
  treeData = nullptr;
}

void TreeController::GrowAnim() {
  constexpr double kGrowSeconds = 0.8;
  // A reused plant may still be at full size, so each growth has to start from nothing.
  treeObject->SetLocalScale(0);
  engine::tween::Scale(*treeObject, kGrownScale, kGrowSeconds);
}

void TreeController::DoKill() { engine::tween::CompleteAll(*treeObject); }

void TreeController::SetMaterial(const engine::Asset<engine::Material>& material) {
  treeMesh->SetMaterial(material);
  ganMesh->SetMaterial(material);
}

void TreeController::SetTreeActive(bool active) { ExtensionTools::TrySetActive(treeObject, active); }

}  // namespace game
