#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/framework/action.h"
#include "core/framework/singleton.h"
#include "engine/base/task.h"

namespace game {

class ArrowController;
class EventController;
class InterludeController;
class LockBuildController;
class PlayerController;
class PoolController;

/// What the game is doing. The player steers only in `PLAY`.
enum class GameState {
  NONE,
  PLAY,
  /// A finger is on the interface.
  TOUCHUI,
  /// A building's panel is open.
  ENTERBUILD,
  /// The barge is crossing.
  RESET,
  /// The player is on the pier.
  INNEXT,
};

/// The hub of play: it builds each island, and knows the player and the controllers of the field.
class GameManager : public SingletonScene<GameManager> {
 public:
  /// A step calls the action that it is given when it is done.
  using Step = std::function<void(Action next)>;

  static void Describe(engine::Fields<GameManager>& fields);
  void OnCreate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override { OnIOSStop(); }
  /// Messages from the native side.
  void OnIOSStart() {}
  void OnIOSStop();

  /// Warms the pools, chooses the player and builds the first island of the run.
  engine::Task<> Initialize();
  /// Builds the current island and takes the barge there: at once with `reload`, else by sailing. On arrival it runs
  /// `action`, or without one resumes play.
  engine::Task<> ResetGame(Action action, bool reload);
  /// Runs the steps one after another, and then `action`.
  static void WaterFall(std::deque<Step> actionsQueue, Action action);
  void CreateAllTree();
  void SetPlayer();
  /// Puts the load of a restored field back on the player.
  void CreateSeedToCar();
  /// Applies the attributes to the player.
  void UpProperty(bool isShowEffect);
  /// Marks a step as done and puts the guide arrow away, unless it is done already.
  void FinishTutorialStep(const std::string& step);

  void RotBridge(bool isOpen);
  void PlayLandMoveEffect(bool isMove);

  /// Vehicles have a driver for each skin; the walker and the cart are an object for each.
  static bool HasDriver(int truckIndex) { return truckIndex > 0; }
  static std::string PlayerName(int truckIndex, int skinIndex);
  /// Null if there is no player object of that name.
  engine::Ref<PlayerController> FindPlayer(const std::string& name) const;
  /// Null until the first island is being built.
  engine::Ref<PlayerController> GetPlayerController() const { return currentTransform; }
  void SetPlayerController(engine::Ref<PlayerController> player) { currentTransform = player; }
  bool CheckIsPeople() const;
  static PlayerController& Player();
  static PoolController& Pools() { return Instance().GetPoolController(); }

  PoolController& GetPoolController() const;
  EventController& GetEventController() const;
  InterludeController& GetInterludeController() const;
  ArrowController& GetArrowController() const;
  LockBuildController& GetLockBuildController() const;

  GameState GetCurrentGameState() const { return gameState; }
  void SetGameState(GameState state) { gameState = state; }
  bool CheckCurrentGameState(GameState state) const { return gameState == state; }
  /// How many different islands there are.
  int LevelCount() const { return levelCounts; }
  bool ControlWheel() const { return controlWheel; }
  void SetControlWheelValue(bool turning) { controlWheel = turning; }
  /// Whether the island that is being built is the first of the run, rather than one sailed to.
  bool ResetCreateMap() const { return resetCreateMap; }
  void SetResetCreateMap(bool value) { resetCreateMap = value; }

  static bool CheckIsNull(engine::Ref<engine::Object> object) { return !object; }
  /// Whether a point is in view, or nearly.
  static bool Condition(engine::Vec3 position);

  GameState gameState = GameState::NONE;
  engine::Ref<engine::Node> initPos;
  bool ShowingWeedLicensePanel = false;

 private:
  void Arrive(const Action& action, bool reload);

  engine::Ref<engine::Node> home;
  engine::Ref<engine::Node> bridge;
  engine::Ref<ArrowController> arrowController;
  engine::Ref<PoolController> poolController;
  engine::Ref<PlayerController> currentTransform;
  std::map<std::string, engine::Ref<PlayerController>> players;
  int levelCounts = 0;
  bool controlWheel = false;
  bool resetCreateMap = false;
};

}  // namespace game
