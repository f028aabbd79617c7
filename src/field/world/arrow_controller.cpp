/*
 * Keeps the tutorial's arrow beside the player and runs a dark gap along a row of lights. Guide
 * takes a step's offset and target from a table and switches on the following, which OnLateStep
 * carries out. The step to the next level also starts the lights.
 */
#include "field/world/arrow_controller.h"

#include "core/framework/extension_tools.h"
#include "field/plants/data_controller.h"
#include "field/player/player_controller.h"
#include "field/world/game_manager.h"

namespace game {

void ArrowController::OnCreate() {
  const auto find = ExtensionTools::RequireNode;
  arrowsTrans = &find("Home").At("Arrows");
  offsetStr = {
      {BeginnerGuidance::kCutTree, {{0, 0.2f, 0.2f}, nullptr}},
      {BeginnerGuidance::kSellSeed, {{-0.1f, 0.2f, -0.3f}, &find("Home/Scene/Other/sell")}},
      {BeginnerGuidance::kUpProperty, {{0.2f, 0.2f, 0}, &find("Home/Scene/Other/upgrade")}},
      {BeginnerGuidance::kNextLevel, {{0, 0.2f, -0.3f}, &find("Trigger/NextLevelStore")}},
  };
}

void ArrowController::OnLateStep() {
  if (!isFollow) return;
  GetNode().SetPosition(GameManager::Player().GetNode().Position() + current.offset);
  if (current.place) GetNode().LookAt(current.place->Position());
}

void ArrowController::Guide(const std::string& step) {
  SetOffset(step);
  SetChildSetActive(true);
  SetIsFollow(true);
}

// Leaves `isLoop` alone, so the lights keep running until it is cleared elsewhere.
void ArrowController::Dismiss() {
  SetIsFollow(false);
  SetChildSetActive(false);
}

void ArrowController::SetOffset(const std::string& step) {
  // Throws for a step that is not in the table.
  current = offsetStr.at(step);
  if (step != BeginnerGuidance::kNextLevel) return;
  isLoop = true;
  SetArrowsTrans(true);
  BeginLoop(0);
}

void ArrowController::BeginLoop(int index) {
  // A chase that is already running goes on, and the new index is ignored.
  if (!chase.IsRunning()) chase = StartRoutine(ChaseLights(index));
}

engine::Routine ArrowController::ChaseLights(int index) {
  constexpr double kDarkSeconds = 0.05;
  for (; isLoop; ++index) {
    // Wraps round: with 5 lights, index 5 becomes 0. There must be at least one light.
    index %= arrowsTrans->ChildCount();
    arrowsTrans->Child(index).SetActive(false);
    co_await engine::Seconds(kDarkSeconds);
    // `isLoop` is tested only after this, so no light is left dark when the chase ends.
    arrowsTrans->Child(index).SetActive(true);
  }
  SetArrowsTrans(false);
}

}  // namespace game
