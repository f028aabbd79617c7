#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace game {

/// Bobs up and down while it is shown.
class UpgradeArrow : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float startPosY = 0;
  engine::Tween sequence;
};

/// Keeps its node turned to the main camera.
class FaceCamera : public engine::Component {
 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  engine::Ref<engine::Node> mainCamera;
};

}  // namespace game
