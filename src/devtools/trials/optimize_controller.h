#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class TreeController;

/// Keeps only those plants active that are in view, or nearly so.
class OptimizeController : public engine::Component {
 public:
  static void Describe(engine::Fields<OptimizeController>& fields) { fields("isStart", &OptimizeController::isStart); }

  void OnCreate() override;
  void OnStep() override;

  void AddTreeControllersList(TreeController& tree);
  bool Condition(engine::Vec3 position) const;

  /// Suspends it.
  bool isStart = false;

 private:
  std::vector<engine::Ref<TreeController>> treeControllersList;
  engine::Ref<engine::Camera> mainCamera;
};

/// Hands the plants below its node to the `OptimizeController` beside it, and puts the game in play.
class CullingDemo : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace game
