/*
 * Brings up an island from start to finish: stocking the pools, choosing the player object, laying
 * the field, moving the barge and handing over the controls. Initialize does the one-time work and
 * ends in ResetGame, which clears the old data, has the map made and passes Arrive to the barge's
 * animation, so the hand-over waits for the barge. SetPlayer has to run before ResetGame, because
 * the steps there use currentTransform without a check.
 */
#include "field/world/game_manager.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "field/plants/create_map_controller.h"
#include "field/plants/data_controller.h"
#include "field/plants/map_grow_controller.h"
#include "field/plants/marijuana_model.h"
#include "field/player/human_controller.h"
#include "field/player/in_game_feedback.h"
#include "field/world/arrow_controller.h"
#include "field/world/event_controller.h"
#include "field/world/interlude_controller.h"
#include "field/world/lock_build_controller.h"
#include "field/world/pool_controller.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

/// The children of the barge that come after the player objects.
constexpr int kOtherHomeChildren = 4;
// Has the form that PlayerName gives for truck -1 and skin -1. A node of this name must be among
// the player objects, or the lookup in SetPlayer throws.
constexpr const char* kDefaultPlayer = "-1_-1";

// A trial counts only with an index of 0 or more and an end time still ahead. Nothing is cleared
// when it runs out; the next call falls back to SkinIndex.
int SkinInUse() {
  const bool onTrial = PlayerData::SkinTryIndex() >= 0 && PlayerData::SkinTryTime() > engine::DateTime::Now();
  return onTrial ? PlayerData::SkinTryIndex() : PlayerData::SkinIndex();
}

}  // namespace

void GameManager::Describe(engine::Fields<GameManager>& fields) {
  fields("home", &GameManager::home)("bridge", &GameManager::bridge)("initPos", &GameManager::initPos);
  fields("arrowController", &GameManager::arrowController);
  fields.Method("OnIOSStart", &GameManager::OnIOSStart).Method("OnIOSStop", &GameManager::OnIOSStop);
}

void GameManager::OnCreate() {
  SingletonScene::OnCreate();
  poolController = &GetNode().Require<PoolController>();
  levelCounts = ExtensionTools::RequireNode("Map").ChildCount();
  PlayLandMoveEffect(false);
}

void GameManager::OnBackground(bool inBackground) {
  if (inBackground) OnIOSStop();
}

void GameManager::OnIOSStop() { ArchiveSystem::SyncStorage(); }

engine::Task<> GameManager::Initialize() {
  co_await PoolController::LoadPooledAssets();
  MarijuanaModel::LoadMaterial();
  InGameAudios::PlayIdle();
  CreateAllTree();
  SetPlayer();
  co_await ResetGame({}, true);
}

engine::Task<> GameManager::ResetGame(Action action, bool reload) {
  auto& data = DataController::Instance();
  // Read before DisposeData, while the data still tells which level was built last. No data, or
  // data of the saved level, picks SetPos below; with data of level 3 and a saved level of 4 this
  // is false, and ChangeMapPos moves the scenery on by one.
  resetCreateMap = data.GetData() == nullptr || data.GetData()->currentLevel == ArchiveSystem::CurrentLevel();
  MapGrowController::Instance()->StopGrow();
  data.DisposeData();
  resetCreateMap ? GetInterludeController().SetPos() : GetInterludeController().ChangeMapPos();
  GetEventController().AddEvents();
  CustomEventManager::DispatchEvent(CustomEventNames::OnLevelReset, reload);

  const engine::Task<> layout = GetNode().Require<CreateMapController>().CreateMap();
  // Only a reload waits for the map; a crossing goes on to the sailing without waiting for the
  // layout.
  if (reload) co_await layout;

  UpProperty(false);
  EventController::OnWeedProgressUpdate();
  CreateSeedToCar();
  // Stays off while the barge moves the player along; Arrive turns it on again.
  currentTransform->SetCharacterControllerEnable(false);
  GetInterludeController().HomeAnimation([this, action, reload] { Arrive(action, reload); }, reload);
  MapGrowController::Instance()->StartGrow();
}

// Each step gets a closure that holds the steps after it. With steps A and B, A's closure starts
// B, B's closure finds the queue empty, and the action runs. A step that never calls its closure
// ends the chain there, without the action.
void GameManager::WaterFall(std::deque<Step> actionsQueue, Action action) {
  if (actionsQueue.empty()) {
    RunIfSet(action);
    return;
  }
  const Step step = std::move(actionsQueue.front());
  actionsQueue.pop_front();
  step([rest = std::move(actionsQueue), action = std::move(action)] { WaterFall(rest, action); });
}

// Spawns 12,020 objects far off and then returns them, so that later requests can be met from
// stock.
void GameManager::CreateAllTree() {
  constexpr Vec3 kFarAway(2147483648.0f);
  constexpr std::pair<AssetPath, int> kStock[] = {
      {AssetPath::Tree, 5000}, {AssetPath::Create, 5000}, {AssetPath::Seed, 2000}, {AssetPath::Weed, 20}};
  for (const auto& [kind, count] : kStock) {
    for (int i = 0; i < count; ++i) poolController->CreateObject(kind, kFarAway);
  }
  poolController->RecycleAll();
}

void GameManager::SetPlayer() {
  std::vector<Node*> objects = home->Children();
  // The player objects must come first under the barge and the four others last: of seven
  // children, the first three are kept.
  objects.resize(objects.size() - kOtherHomeChildren);
  for (Node* object : objects) players[object->name] = &object->Require<PlayerController>();

  std::string name = PlayerName(PlayerData::TruckIndex(), SkinInUse());
  if (!players.contains(name)) {
    engine::LogAlert("There is no player object '{}', so '{}' is used.", name, kDefaultPlayer);
    name = kDefaultPlayer;
  }
  for (Node* object : objects) object->SetActive(object->name == name);
  currentTransform = players.at(name);
  if (HasDriver(PlayerData::TruckIndex())) currentTransform->ChangeDriver(std::to_string(SkinInUse()));
}

void GameManager::CreateSeedToCar() {
  for (auto stack = DataController::Instance().GetNoExitAndNoSellStack(); !stack.empty(); stack.pop_back()) {
    currentTransform->CreateSeedToCar(stack.back());
  }
}

void GameManager::UpProperty(bool isShowEffect) {
  constexpr float kEffectHeight = -0.05f;
  currentTransform->SetPropertyValue(isShowEffect);
  DataController::Instance().GetMaxVolume();
  if (!isShowEffect) return;
  const Vec3 feet = ExtensionTools::With(currentTransform->GetNode().Position(), {.y = kEffectHeight});
  poolController->CreateObject(AssetPath::PeopleEffect, feet);
}

void GameManager::FinishTutorialStep(const std::string& step) {
  auto& data = DataController::Instance();
  // A step already done leaves the arrow alone, since it may by now be guiding to a later step.
  if (data.CheckGuidanceDic(step)) return;
  data.SetGuidanceDic(step);
  arrowController->Dismiss();
}

void GameManager::RotBridge(bool isOpen) {
  constexpr float kRaisedAngle = -90;
  constexpr double kTurnSeconds = 0.5;
  engine::tween::RotateLocal(*bridge, {isOpen ? 0 : kRaisedAngle, 0, 0}, kTurnSeconds);
}

void GameManager::PlayLandMoveEffect(bool isMove) {
  for (const Node* funnel : home->At("Scene/base1/SmokeEffect").Children()) {
    auto& smoke = funnel->Require<engine::ParticleEmitter>();
    isMove ? smoke.Play() : smoke.Stop();
  }
}

// Truck 2 with skin 5 gives "2", and SetPlayer applies the skin as the driver; truck 0 with skin 5
// gives "0_5". The results have to match node names under the barge.
std::string GameManager::PlayerName(int truckIndex, int skinIndex) {
  return HasDriver(truckIndex) ? std::to_string(truckIndex) : fmt::format("{0}_{1}", truckIndex, skinIndex);
}

engine::Ref<PlayerController> GameManager::FindPlayer(const std::string& name) const {
  return players.contains(name) ? players.at(name) : nullptr;
}

bool GameManager::CheckIsPeople() const { return dynamic_cast<HumanController*>(currentTransform.Get()) != nullptr; }

// Dereferences without a check, so it may be called only once SetPlayer has run.
PlayerController& GameManager::Player() { return *Instance().currentTransform; }

PoolController& GameManager::GetPoolController() const { return *poolController; }

EventController& GameManager::GetEventController() const { return GetNode().Require<EventController>(); }

InterludeController& GameManager::GetInterludeController() const { return GetNode().Require<InterludeController>(); }

ArrowController& GameManager::GetArrowController() const { return *arrowController; }

LockBuildController& GameManager::GetLockBuildController() const { return GetNode().Require<LockBuildController>(); }

bool GameManager::Condition(Vec3 position) {
  constexpr float kMargin = 0.1f;
  const Vec3 point = engine::Camera::Main()->WorldToViewport(position);
  return point.x > -kMargin && point.x < 1 + kMargin && point.y > -kMargin && point.y < 1 + kMargin;
}

// Without an action the state becomes PLAY here; with one, the state is left for the action to
// change. The guide to the first cut is shown again on each arrival until that step is marked as
// done.
void GameManager::Arrive(const Action& action, bool reload) {
  currentTransform->SetCharacterControllerEnable(true);
  CustomEventManager::DispatchEvent(CustomEventNames::OnLevelPrepared, reload);
  if (!DataController::Instance().CheckGuidanceDic(BeginnerGuidance::kCutTree)) {
    arrowController->Guide(BeginnerGuidance::kCutTree);
  }
  if (action) {
    action();
  } else {
    gameState = GameState::PLAY;
  }
}

}  // namespace game
