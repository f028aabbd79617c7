/*
 * Marks a plant record as sold and makes a loose seed piece in the plant's colour, which the
 * caller gets to move.
 */
#include "field/zones/in_game_role_controller.h"

#include "engine/base/random.h"
#include "field/plants/marijuana_model.h"
#include "field/player/player_controller.h"
#include "field/player/seed_controller.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {

SeedController& InGameRoleController::GetSeedController(const TreeRecord& treeData) {
  constexpr float kLeastShift = -0.05f;
  constexpr float kMostShift = 0.1f;
  // Comes before the progress update, so that the update finds the plant already sold.
  treeData->SetTreeState(TreeState::Sell);
  EventController::OnWeedProgressUpdate();

  auto& random = engine::Slot<engine::Random>();
  // The range is lopsided, averaging 0.025 to the positive side of x and y; z gets no shift.
  const engine::Vec3 shift{random.Uniform(kLeastShift, kMostShift), random.Uniform(kLeastShift, kMostShift), 0};
  const engine::Vec3 place = GameManager::Player().GetNode().Position() + shift;
  auto& piece = GameManager::Pools().CreateObject<SeedController>(AssetPath::Seed, place);
  piece.SetMaterial(MarijuanaModel::SeedStrToMaterial(treeData->colorStr));
  return piece;
}

}  // namespace game
