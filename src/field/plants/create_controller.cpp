/*
 * Shows a plant's record through a pooled object chosen by its state: a plant for `NoCut`, a seed
 * piece for `CutNoFly`, nothing for other states. The object shares the record with the field
 * rather than copying it, and a null record merely clears the placeholder.
 */
#include "field/plants/create_controller.h"

#include "field/plants/marijuana_model.h"
#include "field/plants/tree_controller.h"
#include "field/player/seed_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {

void CreateController::SetTreeData(TreeRecord record, bool anim) {
  treeData = std::move(record);
  if (treeData) CreateObj(anim);
}

void CreateController::CreateObj(bool anim) {
  if (treeData->CheckTreeState(TreeState::NoCut)) CreateTreeController(anim);
  if (treeData->CheckTreeState(TreeState::CutNoFly)) CreateSeedController();
}

void CreateController::CreateTreeController(bool anim) {
  auto& tree = GameManager::Pools().CreateObject<TreeController>(AssetPath::Tree, treeData->treePos);
  tree.SetTreeData(treeData);
  tree.DoKill();
  if (anim) {
    tree.GrowAnim();
  } else {
    tree.SetTreeScale(engine::Vec3(TreeController::kGrownScale));
  }
  tree.SetMaterial(MarijuanaModel::StrToMaterial(treeData->colorStr));
}

void CreateController::CreateSeedController() {
  // Raises the piece above the plant's place: from the layout's height of -0.02 it comes to lie at
  // 0.09.
  constexpr engine::Vec3 kAboveGround{0, 0.11f, 0};
  GameManager::Pools()
      .CreateObject<SeedController>(treeData->prop, treeData->treePos + kAboveGround)
      .InitOnStage(MoveToPlayer::Of(treeData));
}

}  // namespace game
