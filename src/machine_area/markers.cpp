/*
 * Moves an arrow by a looping pair of tweens, and turns a node by the camera's position at each
 * step.
 */
#include "machine_area/markers.h"

#include "core/framework/extension_tools.h"
#include "engine/render/camera.h"

namespace game {

namespace tween = engine::tween;

void UpgradeArrow::OnEnable() {
  constexpr float kLift = 0.5f;
  constexpr double kSwingSeconds = 0.8;
  // Read at each showing: from a height of 2 the arrow rises to 2.5 and returns, in 1.6 seconds.
  startPosY = GetNode().LocalPosition().y;
  sequence = engine::Sequence()
                 .Append(tween::MoveLocal(GetNode(), tween::Axis::Y, startPosY + kLift, kSwingSeconds))
                 .Append(tween::MoveLocal(GetNode(), tween::Axis::Y, startPosY, kSwingSeconds))
                 .Forever();
}

void UpgradeArrow::OnDisable() {
  sequence.Kill();
  // Otherwise it would start higher each time that it is shown.
  GetNode().SetLocalPosition(ExtensionTools::With(GetNode().LocalPosition(), {.y = startPosY}));
}

void FaceCamera::OnCreate() {
  if (const engine::Camera* camera = engine::Camera::Main()) mainCamera = &camera->GetNode();
}

void FaceCamera::OnStep() {
  // The direction runs from the camera to the node, so the node's forward axis points away from
  // the camera.
  if (mainCamera) GetNode().SetRotation(engine::LookRotation(GetNode().Position() - mainCamera->Position()));
}

}  // namespace game
