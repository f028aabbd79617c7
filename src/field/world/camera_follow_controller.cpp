/*
 * Eases the camera after the player in two stages, first the lean and then the position, and holds
 * it still outside PLAY and INNEXT.
 */
#include "field/world/camera_follow_controller.h"

#include "field/world/game_manager.h"

namespace game {

void CameraFollowController::Describe(engine::Fields<CameraFollowController>& fields) {
  fields("player", &CameraFollowController::player)("offset", &CameraFollowController::offset);
  fields("screenDirOffset", &CameraFollowController::screenDirOffset)("smoothing", &CameraFollowController::smoothing);
  fields("speed", &CameraFollowController::speed)("backSpeed", &CameraFollowController::backSpeed);
}

void CameraFollowController::OnLateStep() {
  const GameState state = GameManager::Instance().gameState;
  if (state != GameState::PLAY && state != GameState::INNEXT) return;
  // While `backSpeed` is 0, the lean stays where it is after `screenDirOffset` returns to zero.
  const float rate = screenDirOffset != engine::Vec3(0) ? speed : backSpeed;
  _screenDirOffset = engine::Lerp(_screenDirOffset, screenDirOffset, engine::DeltaTime() * rate);
  const engine::Vec3 target = player->Position() + offset + _screenDirOffset;
  // With a smoothing of 6, a step of 0.02 seconds covers 12% of the remaining way.
  GetNode().SetPosition(engine::Lerp(GetNode().Position(), target, engine::DeltaTime() * smoothing));
}

}  // namespace game
