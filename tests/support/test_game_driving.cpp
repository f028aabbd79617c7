/*
 * Plays the game by the pointer and reads its state back. A drive turns its target into a route,
 * `Follow` turns the route into a direction for each step, and `HoldStick` turns the direction
 * into finger movements until no direction is left. Mowing repeats this, one plant at a time. The
 * player's position is read anew at each step, so a drive corrects itself, but the route is found
 * only once.
 */
#include <algorithm>

#include "core/save/archive_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/walls.h"
#include "field/plants/data_controller.h"
#include "field/player/player_controller.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "support/route_finder.h"
#include "support/test_game.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec3;

using game::DataController;
using game::GameManager;
using game::TreeState;

constexpr Time kLongestDrive = 120s;

// Compares distances first, so the state is only asked of plants that would win. Empty when none
// is uncut.
std::optional<Vec3> NearestPlant(Vec3 from) {
  std::optional<Vec3> nearest;
  for (const game::TreeRecord& plant : DataController::Instance().GetTreeDataList()) {
    const bool isNearer = !nearest || glm::distance(plant->treePos, from) < glm::distance(*nearest, from);
    if (isNearer && plant->CheckTreeState(TreeState::NoCut)) nearest = plant->treePos;
  }
  return nearest;
}

}  // namespace

int TestGame::Carried() { return DataController::Instance().GetCutTreeNum(); }

int TestGame::PriceOf(const std::string& color) {
  return DataController::PriceOf(game::ArchiveSystem::CurrentLevel(), color);
}

engine::Node& TestGame::Player() { return GameManager::Player().GetNode(); }

bool TestGame::IsInPlay() { return GameManager::Instance().gameState == game::GameState::PLAY; }

int TestGame::CutCount() { return static_cast<int>(DataController::Instance().GetBeCutTreeList().size()); }

int TestGame::StandingPlants() {
  return static_cast<int>(std::ranges::count_if(At("Parent/Tree").Children(), &engine::Node::IsActive));
}

void TestGame::Steer(Vec2 direction, Time time) {
  // The end is set before the press, whose step therefore counts towards `time`. With 0 s the
  // finger is only pressed and lifted.
  const double end = engine::GameTime() + time.count();
  HoldStick([&] { return engine::GameTime() < end ? std::optional(direction) : std::nullopt; });
}

Vec3 TestGame::WhereItAnswers(const engine::Node& node) {
  const auto* trigger = node.Get<engine::Collider>();
  if (trigger == nullptr) return node.Position();
  return {trigger->WorldShape().center.x, node.Position().y, trigger->WorldShape().center.z};
}

float TestGame::HowNear(Vec2 place) {
  const Vec2 middle = engine::OnGround(Player().Position());
  const float halfLength = Player().Require<engine::CharacterController>().HalfLength();
  // A vehicle with its middle 1.0 from the place and a half length of 0.3 is 0.7 away when it
  // faces it, and still 1.0 when it faces away.
  const Vec2 front = middle + engine::Normalized(engine::OnGround(Player().Forward())) * halfLength;
  return std::min(glm::distance(middle, place), glm::distance(front, place));
}

void TestGame::DriveTo(Vec3 target) {
  Follow(target, [] { return false; });
}

void TestGame::DriveAlong(const std::vector<Vec2>& route) {
  Follow(route, [] { return false; });
}

void TestGame::DriveAlong(const std::vector<Vec2>& route, Time longest) {
  // Giving up goes through `isDone`, which ends the drive quietly. `Follow` keeps its own limit of
  // 120 s and throws there, so a `longest` above that does not extend it.
  const double end = engine::GameTime() + longest.count();
  Follow(route, [end] { return engine::GameTime() > end; });
}

void TestGame::CutPlants(int count) {
  constexpr float kIntoTheField = 0.6f;
  // Counts on from the present: with 40 cut and a `count` of 25 the goal is 65. Plants that grow
  // back meanwhile lower the count and have to be made up for.
  const int goal = CutCount() + count;
  const auto isDone = [goal] { return CutCount() >= goal; };
  const double deadline = engine::GameTime() + 10 * kLongestDrive.count();
  while (!isDone()) {
    // Measured from a point ahead of the player, which favours going on over turning round: a
    // plant 0.5 ahead is 0.1 from that point, one 0.5 behind is 1.1.
    const std::optional<Vec3> plant = NearestPlant(Player().Position() + Player().Forward() * kIntoTheField);
    if (!plant || !IsInPlay() || engine::GameTime() > deadline)
      throw std::runtime_error("Cannot cut that many plants.");
    Follow(*plant, isDone);
  }
  Wait(1200ms);
}

bool TestGame::Mow(const std::function<bool()>& more) {
  constexpr float kIntoTheField = 0.6f;
  const auto isDone = [&more] { return !more(); };
  while (more() && IsInPlay()) {
    const std::optional<Vec3> plant = NearestPlant(Player().Position() + Player().Forward() * kIntoTheField);
    if (!plant) return false;
    Follow(*plant, isDone);
  }
  // Also reached when play has stopped while `more` still holds; a caller who has to tell the two
  // apart must ask `IsInPlay`.
  return true;
}

void TestGame::OpenMap() {
  game::IslandProgressController::SetEnableNext(true);
  DriveTo("Trigger/NextLevelStore");
  WaitUntil([] { return IsShown("DialogCanvas/DialogMaps"); });
  Wait(300ms);
}

void TestGame::SailTo(int island) {
  OpenMap();
  game::SingleMapController::GoToLevel(island);
  WaitUntil(IsInPlay);
}

void TestGame::HoldStick(const std::function<std::optional<Vec2>()>& direction) {
  constexpr float kReach = 0.2f;
  // The reach is a share of each side of the screen: at 1000 by 2000 pixels the finger starts at
  // (500, 1100) and goes up to 200 pixels along x and 400 along y.
  const Vec2 origin = host.screen.size * Vec2(0.5f, 0.55f);
  Press(origin);
  // `MoveTo` takes a step, so the game moves on between two questions and `direction` can answer
  // from the new state.
  while (const std::optional<Vec2> wanted = direction())
    MoveTo(origin + engine::Normalized(*wanted) * host.screen.size * kReach);
  Release();
}

void TestGame::Follow(Vec3 target, const std::function<bool()>& isDone) { Follow(FindRoute(Player(), target), isDone); }

void TestGame::Follow(const std::vector<Vec2>& route, const std::function<bool()>& isDone) {
  constexpr float kLookAhead = 0.16f;
  constexpr float kArrived = 0.07f;
  const double deadline = engine::GameTime() + kLongestDrive.count();
  // Only ever goes up, so a point once passed is not steered for again. Points on the way count as
  // passed within 0.16, which rounds the corners; the last one stays the aim until the player is
  // within 0.07.
  size_t next = 0;
  HoldStick([&]() -> std::optional<Vec2> {
    const Vec2 here = engine::OnGround(Player().Position());
    // Asked before the deadline, so a drive that has just ended is not reported as stuck. The
    // route needs at least one point.
    if (isDone() || !IsInPlay() || HowNear(route.back()) < kArrived) return std::nullopt;
    if (engine::GameTime() > deadline) throw std::runtime_error(fmt::format("Stuck at ({}, {}).", here.x, here.y));
    while (next + 1 < route.size() && HowNear(route[next]) < kLookAhead) ++next;
    return route[next] - here;
  });
}

}  // namespace test
