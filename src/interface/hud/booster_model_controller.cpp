/*
 * Runs a booster pick-up from its hop into view until it is taken, lapses or the next level
 * begins. Show enables the collider and starts the countdown once the hop is over. Entering pauses
 * that countdown and opens the offer, leaving resumes it, and isExit carries the exit over to a
 * prompt that is still opening.
 */
#include "interface/hud/booster_model_controller.h"

#include "core/economy/booster_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/timer.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_arouse.h"

namespace game {

void BoosterModelController::OnCreate() {
  BaseStore::OnCreate();
  // Off until Show has finished, so the pick-up can't be entered in mid-hop.
  GetNode().Require<engine::Collider>().SetEnabled(false);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterNextLevel, [this] { engine::Destroy(GetNode()); });
  // Whoever spawns a pick-up tells its node once it is in place.
  CustomEventManager::OnListener(&GetNode(), CustomEventNames::OnBoosterPickupPlaced, [this] { Show(); });
}

engine::Task<> BoosterModelController::Show() {
  namespace tween = engine::tween;
  constexpr float kHop = 0.5f;
  constexpr double kSeconds = 0.2;
  // The resting height is read here, so the node must already be in place. From 1.0 it rises to
  // 1.5 and is back after 0.4 seconds.
  const float rest = GetNode().Position().y;
  co_await tween::Move(GetNode(), tween::Axis::Y, rest + kHop, kSeconds).Eased(engine::Ease::OutCubic);
  co_await tween::Move(GetNode(), tween::Axis::Y, rest, kSeconds).Eased(engine::Ease::InCubic);

  GetNode().Require<engine::Collider>().SetEnabled(true);
  countTimer = Timer::DelayAction(this, GameStaticConfig::BoosterDisappearDuration, [this] {
    BoosterSystem::ReGenerateInGameBooster();
    engine::Destroy(GetNode());
  });
}

void BoosterModelController::EnterAction(engine::Node& /*obj*/) {
  if (GameManager::Instance().ShowingWeedLicensePanel) return;
  isExit = false;
  // Keeps the pick-up from vanishing while its offer is open.
  Timer::Pause(countTimer);
  // The callbacks may run after the node is destroyed, so they test this reference first.
  const engine::Ref self = this;
  const auto onComplete = [self] {
    if (self) engine::Destroy(self->GetNode());
  };
  // The player may have driven off while the prompt was loading.
  const auto onOpen = [self] {
    if (!self || self->isExit) InGameArouse::LeaveBooster();
  };
  InGameArouse::ArouseBooster(type, onComplete, onOpen, [] { DialogsManager::SetBoosterDialogShow(false); });
}

// Closes a prompt that is already open; one that opens later finds isExit set and is closed by
// `onOpen`.
void BoosterModelController::Leave() {
  Timer::Resume(countTimer);
  InGameArouse::LeaveBooster();
  isExit = true;
}

}  // namespace game
