/*
 * Turns a drag into a knob position and a strength from 0 to 1, with Show fixing the centre that
 * OnTouchMove measures from.
 */
#include "interface/hud/rocker_controller.h"

#include <cmath>

#include "engine/base/host.h"
#include "engine/ui/ui_rect.h"

namespace game {

void RockerController::OnCreate() {
  instance() = this;
  Hide();
  range = engine::RectOf(GetNode()).Size().x / 2;
}

void RockerController::Show(engine::Vec2 screenPosition) {
  for (engine::Node* part : {&GetNode(), rocker.Get()}) {
    part->SetLocalPosition(ConvertScreenToCanvas(screenPosition));
    part->SetActive(true);
  }
}

float RockerController::OnTouchMove(engine::Vec2 screenPosition) {
  const engine::Vec3 center = GetNode().LocalPosition();
  const engine::Vec3 movingVector = ConvertScreenToCanvas(screenPosition) - center;
  const float reach = std::min(glm::length(movingVector), range);
  rocker->SetLocalPosition(center + engine::Normalized(movingVector) * reach);
  // The root lifts small movements: at a range of 100, a finger 25 away gives 0.5, and one 300
  // away is capped at 1.
  return std::sqrt(reach / range);
}

void RockerController::Hide() {
  GetNode().SetActive(false);
  rocker->SetActive(false);
}

engine::Vec3 RockerController::ConvertScreenToCanvas(engine::Vec2 screenPosition) const {
  // The centre of the screen becomes 0, so a touch at three quarters of the width lies a quarter
  // of the parent's width to the right.
  const engine::Vec2 ratePos = screenPosition / engine::CurrentHost().screen.size - 0.5f;
  return {ratePos * engine::RectOf(*GetNode().Parent()).Size(), 0};
}

}  // namespace game
