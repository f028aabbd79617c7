/*
 * While the game is in play, each step goes through the listed plants and switches their nodes on
 * or off by where they fall in the camera's view. CullingDemo fills the list first and then sets
 * the state that OnStep waits for.
 */
#include "devtools/trials/optimize_controller.h"

#include "core/framework/extension_tools.h"
#include "engine/render/camera.h"
#include "field/plants/tree_controller.h"
#include "field/world/game_manager.h"

namespace game {

void OptimizeController::OnCreate() { mainCamera = engine::Camera::Main(); }

void OptimizeController::OnStep() {
  if (isStart || !GameManager::Instance().CheckCurrentGameState(GameState::PLAY)) return;
  for (const auto& tree : treeControllersList) {
    // A plant that is switched off stays in the list, so it is tested again and returns once it is
    // in view.
    if (tree) ExtensionTools::TrySetActive(&tree->GetNode(), Condition(tree->GetNode().Position()));
  }
}

void OptimizeController::AddTreeControllersList(TreeController& tree) { treeControllersList.emplace_back(&tree); }

bool OptimizeController::Condition(engine::Vec3 position) const {
  constexpr float kMargin = 0.2f;
  // The view runs from 0 to 1 on each axis. The margin lets 1.1 pass but not 1.3, so a plant whose
  // position is just outside the edge stays on.
  const auto isNearView = [](float along) { return along > -kMargin && along < 1 + kMargin; };
  const engine::Vec3 viewportPos = mainCamera->WorldToViewport(position);
  return isNearView(viewportPos.x) && isNearView(viewportPos.y);
}

void CullingDemo::OnStart() {
  auto& controller = GetNode().Require<OptimizeController>();
  for (TreeController* tree : GetNode().GetAllBelow<TreeController>()) controller.AddTreeControllersList(*tree);
  GameManager::Instance().SetGameState(GameState::PLAY);
}

}  // namespace game
