/*
 * Checks at the pier whether the player may go on, walks the player to the target, and leaves
 * Cross with the event controller. Cross chains the step functions through WaterFall: each step
 * gets next, and must call it or pass it on, or the crossing stays at that step. After a crossing,
 * play resumes only in the final callback.
 */
#include "field/zones/next_level_store.h"

#include "core/economy/value_system.h"
#include "core/framework/extension_tools.h"
#include "core/framework/timer.h"
#include "core/save/archive_system.h"
#include "field/player/player_controller.h"
#include "field/world/arrow_controller.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "field/world/interlude_controller.h"
#include "field/world/lock_build_controller.h"
#include "field/world/pool_controller.h"
#include "field/zones/recycle_store.h"

namespace game {
namespace {

// The steps of a crossing.

void CastOff(const Action& next) {
  auto& game = GameManager::Instance();
  game.RotBridge(false);
  game.GetInterludeController().SetMapActive(false);
  game.GetPoolController().RecycleAll();
  next();
}

void WaitForBridge(const Action& next) {
  // Gives the bridge, turned by CastOff, half a second before the drive back.
  constexpr double kBridgeSeconds = 0.5;
  Timer::DelayAction({}, kBridgeSeconds, next);
}

void DriveBack(const Action& next) {
  GameManager::Instance().gameState = GameState::RESET;
  GameManager::Player().ToNextAnimation(next);
}

/// The first island buys what is left of the load; no other does.
void GetRidOfLoad() {
  if (ArchiveSystem::CurrentLevel() > 1) {
    GameManager::Player().Clear();
    EventController::DispatchEvent(CustomEventNames::OnNextLevelBagClear);
    return;
  }
  const engine::Ref salePoint = &ExtensionTools::RequireNode("Trigger/RecycleStore").Require<RecycleStore>();
  // With selfSell off, CarToStore does not stop for a player outside the trigger; the callback
  // below restores the usual flags.
  salePoint->SetBoolValue(true, false);
  salePoint->Sell([salePoint] {
    salePoint->SetBoolValue(false, true);
    EventController::OnWeedProgressUpdate();
    EventController::DispatchEvent(CustomEventNames::OnNextLevelBagClear);
  });
}

void Sail(const Action& next) {
  auto& game = GameManager::Instance();
  GameManager::Player().SetTrackStatus(false);
  // Nothing waits for the sale here: on the first island it may still be running when ResetGame is
  // called.
  GetRidOfLoad();
  EventController::DispatchEvent(CustomEventNames::OnSetSail);
  game.PlayLandMoveEffect(true);
  // Copies next, since the reference may be gone by the time this runs.
  const auto arrive = [next] {
    GameManager::Player().SetTrackStatus(true);
    next();
  };
  game.ResetGame(arrive, false);
}

void Moor(const Action& next) {
  constexpr double kMooringSeconds = 1;
  auto& game = GameManager::Instance();
  game.PlayLandMoveEffect(false);
  game.RotBridge(true);
  GameManager::Player().ResetDir();
  Timer::DelayAction({}, kMooringSeconds, next);
}

void RevealBuilding(const Action& next) { GameManager::Instance().GetLockBuildController().CheckIsUnlock(next); }

}  // namespace

void NextLevelStore::EnterAction(engine::Node& /*obj*/) {
  if (!ValueSystem::enableNext()) {
    GameManager::Player().StopMove();
    // BaseStore has already set INNEXT for the pier, and without this the refused player would
    // stay in it. currentName is kept, so the pier tries again only after an exit.
    GameManager::Instance().gameState = GameState::PLAY;
    return;
  }
  CancelFirstInNextEvent();
  GameManager::Player().MoveNextPos(targetPos->Position(), [self = engine::Ref(this)] {
    EventController::DispatchEvent(CustomEventNames::OnEnterNextArea);
    GameManager::Instance().GetEventController().AddCrossing([self] { self->Cross(); });
  });
}

void NextLevelStore::CancelFirstInNextEvent() {
  ArrowController& arrow = GameManager::Instance().GetArrowController();
  arrow.Dismiss();
  arrow.isLoop = false;
}

// Replaces the base lookup without calling it, so targetTrans stays unset and CameraEffect cannot
// be used in this zone.
void NextLevelStore::GetTargetPos() {
  targetPos = &GetNode().At("Target");
  effect = &GetNode().At("Effect");
  ShowEffect(false);
}

void NextLevelStore::Cross() {
  ShowEffect(false);
  GameManager::WaterFall({CastOff, WaitForBridge, DriveBack, Sail, Moor, RevealBuilding},
                         [] { GameManager::Instance().gameState = GameState::PLAY; });
}

}  // namespace game
