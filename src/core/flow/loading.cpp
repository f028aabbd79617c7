/*
 * Runs start-up as two chained coroutines: StartServices brings up assets, settings, audio and
 * interface, then StartWorld builds the world and takes the screen away. Awaited steps finish
 * before the next begins, so their order is the order of dependence. The bar jumps at finished
 * stages and creeps in between. An exception ends the chain where it happens.
 */
#include "core/flow/loading.h"

#include "core/config/in_game_static_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/income_gain_system.h"
#include "core/economy/offline_reward_system.h"
#include "core/economy/sign_system.h"
#include "core/flow/text_material_controller.h"
#include "core/flow/ui_canvas_controller.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/timer.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/addressable_system.h"
#include "core/services/ads_system.h"
#include "core/services/audio_system.h"
#include "core/services/map_system.h"
#include "engine/ui/image.h"
#include "field/plants/map_grow_controller.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/hud/toast_controller.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

constexpr int kStageCount = 7;
/// Between stages the bar creeps on by itself, so that the screen does not look frozen.
constexpr float kCreepPerStep = 0.001f;
// Above stage six, 6 / 7 or about 0.86, but short of full, so creeping alone never makes the bar
// look finished.
constexpr float kCreepLimit = 0.93f;
constexpr double kCaptionDelay = 1;
/// How long the full bar is shown.
constexpr double kFinalPause = 0.5;

// OnStart and Initialize do not await the result, so an exception has to be caught here to be
// reported. Taking the task by value keeps it alive in this coroutine while it runs.
engine::Task<> ReportFailure(engine::Task<> steps) {
  try {
    co_await steps;
  } catch (const std::exception& error) {
    engine::LogAlert("{}{}", Loading::kFailureMessage, error.what());
  }
}

}  // namespace

void Loading::Describe(engine::Fields<Loading>& fields) {
  fields("loadingBg", &Loading::loadingBg)("progressBar", &Loading::progressBar)("textLoading", &Loading::textLoading);
}

void Loading::OnCreate() {
  ExtensionTools::TrySetActive(textLoading, false);
  progressBar->SetFillAmount(0);
  ExtensionTools::TrySetActive(loadingBg, true);
  Timer::DelayAction(this, kCaptionDelay, [this] { ShowTextLoading(); });
  // Done on creation, because the services begun in OnStart already read saved data.
  ArchiveSystem::Initialize();
}

void Loading::OnStart() { ReportFailure(StartServices()); }

void Loading::OnStep() {
  const float fill = progressBar->FillAmount();
  if (fill < kCreepLimit) progressBar->SetFillAmount(fill + kCreepPerStep);
}

void Loading::UpdateProgressBar(float fill) {
  // Creeping can overtake a stage: at 0.5, reaching stage three, about 0.43, leaves the bar where
  // it is.
  if (fill > progressBar->FillAmount()) progressBar->SetFillAmount(fill);
}

void Loading::ShowTextLoading() { ExtensionTools::TrySetActive(textLoading, true); }

void Loading::Initialize() { ReportFailure(StartWorld()); }

engine::Task<> Loading::StartServices() {
  co_await AddressableSystem::Initialize();
  ReachStage(2);
  TextMaterialController::Initialize();
  co_await InGameStaticConfig::Initialize();
  ReachStage(3);
  AudioSystem::Initialize();
  BoosterSystem::Initialize();
  co_await UICanvasController::Initialize();
  ReachStage(4);
  co_await BaseBuildUIManager::Initialize();
  ReachStage(5);
  co_await DialogCanvasController::Initialize();
  ReachStage(6);
  ToastController::Initialize();
  IncomeGainSystem::Initialize();
  // Not awaited: this coroutine ends while the world is still being built, and the second half
  // reports its own failures.
  StartChecking();
}

engine::Task<> Loading::StartWorld() {
  co_await GameManager::Instance().Initialize();
  ReachStage(kStageCount);
  SignSystem::Initialize();
  MapSystem::Initialize();
  co_await MachineAreaManager::Instance()->Init();
  MapGrowController::Instance()->Init();
  co_await engine::RealSeconds(kFinalPause);

  ExtensionTools::TrySetActive(loadingBg, false);
  // Raised only once the world, the machine area and the map have been set up, so listeners can
  // use them.
  CustomEventManager::DispatchEvent(CustomEventNames::OnConfigLoaded);
  AdsSystem::Init();
  PelloraAppInteraction::GameEnterLevel(ArchiveSystem::CurrentLevel());
  // May announce a reward at once, so it waits until the loading screen is hidden.
  OfflineRewardSystem::Initialize();
  if (!PlayerData::FirstInGame() && ArchiveSystem::CurrentLevel() == 1) PlayerData::SetFirstInGame(true);
  loaded = true;
  // Ends the creeping. After a failure this is not reached, and the bar creeps on to its limit.
  SetStepping(false);
}

void Loading::ReachStage(int stage) { UpdateProgressBar(static_cast<float>(stage) / kStageCount); }

}  // namespace game
