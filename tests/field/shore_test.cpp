#include <map>

#include <gmock/gmock.h>

#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using test::TestGame;

/// The places are this far apart...
constexpr float kGrid = 0.05f;
/// ...and a place is by a wall when the carrier would touch it this much nearer.
constexpr float kByTheWall = 0.04f;
constexpr int kFeelers = 16;
/// Along or away from a wall, a carrier is held while it goes at less than this share of its speed on open ground, and
/// a hold longer than this is a snag.
constexpr float kHeldShare = 0.5f;
constexpr int kLongestHoldSteps = 18;
/// Each push ends when the carrier has gone this far, or after so long.
constexpr float kPushLength = 0.2f;
constexpr int kLongestPushSteps = 60;
/// Ways that end in a corner before this are not taken.
constexpr float kOpenAhead = 0.3f;

/// In barge coordinates.
Vec2 Place() { return engine::OnGround(TestGame::Player().Position() - TestGame::At("Home").Position()); }

/// Those around the carrier's middle; a vehicle's body along `heading`, where one is given.
engine::Walls WallsAt(Vec2 place, std::optional<Vec2> heading = {}) {
  engine::Node& body = TestGame::Player();
  const Vec3 at = TestGame::At("Home").Position() + Vec3(place.x, 0, place.y);
  const float reach = 1;
  const auto& controller = body.Require<engine::CharacterController>();
  engine::Walls walls(at, controller.WorldShape().halfSize.x, reach, heading.value_or(Vec2(0, 1)),
                      heading ? controller.HalfLength() : 0);
  engine::Slot<engine::Physics>().FindWalls({at - Vec3(reach, -0.03f, reach), at + Vec3(reach, 0.3f, reach)}, body,
                                            walls);
  return walls;
}

bool IsInAZone(Vec2 place) {
  engine::Node& body = TestGame::Player();
  body.SetPosition(TestGame::At("Home").Position() + Vec3(place.x, 0, place.y));
  const engine::Shape shape = body.Require<engine::CharacterController>().WorldShape();
  return std::ranges::any_of(TestGame::At("Trigger").Children(), [&shape](const engine::Node* zone) {
    const auto* trigger = zone->Get<engine::Collider>();
    return zone->IsActive() && trigger != nullptr && trigger->Touches(shape);
  });
}

/// The way out from a place into the walls beside it, or zero where nothing is that near.
Vec2 IntoTheWall(const engine::Walls& walls) {
  Vec2 into(0);
  for (int i = 0; i < kFeelers; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / kFeelers;
    const Vec2 feeler(std::cos(angle), std::sin(angle));
    if (!walls.IsFree(feeler * kByTheWall)) into += feeler;
  }
  return engine::Normalized(into);
}

/// Every place by a wall that the carrier reaches from the bridge, outside the zones.
std::vector<Vec2> PlacesByTheWalls() {
  using Cell = std::pair<int, int>;
  std::map<Cell, bool> seen;
  std::vector<Cell> next{{0, static_cast<int>(std::round(0.4f / kGrid))}};
  std::vector<Vec2> places;
  while (!next.empty()) {
    const Cell cell = next.back();
    next.pop_back();
    if (seen.contains(cell)) continue;
    const Vec2 place = Vec2(static_cast<float>(cell.first), static_cast<float>(cell.second)) * kGrid;
    const engine::Walls walls = WallsAt(place);
    seen[cell] = walls.IsFree({});
    if (!seen[cell]) continue;
    if (IntoTheWall(walls) != Vec2(0) && !IsInAZone(place)) places.push_back(place);
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      next.push_back({cell.first + step.first, cell.second + step.second});
    }
  }
  return places;
}

/// Closes what a pick-up on the way has opened.
void ClosePickUp(TestGame& game) {
  constexpr test::Time kOpening = 700ms;
  game.Wait(kOpening);
  for (engine::Node* panel : TestGame::At("BaseBuildUIManager/BG/Panels").Children()) {
    if (panel->IsActive()) game.Tap(panel->At("Title/CloseBtn"));
  }
  game.WaitUntil(TestGame::IsInPlay, 5s);
}

struct Shore {
  int island;
  int vehicle;
};

void PrintTo(const Shore& shore, std::ostream* out) {
  *out << "island " << shore.island << " in vehicle " << shore.vehicle;
}

class Shores : public testing::TestWithParam<Shore> {};

TEST_P(Shores, AlongEveryWallAndAwayFromItTheCarrierNeverStands) {
  const Shore shore = GetParam();
  TestGame game([&shore](TestGame&) {
    test::SaveAreas(shore.island, 0);
    PlayerData::SetTruckIndex(shore.vehicle);
    // So that the plants do not slow the walker.
    ArchiveSystem::SetMaxPower(true);
  });
  std::vector<Vec2> trail;
  game.afterStep = [&trail](test::Time) { trail.push_back(Place()); };
  game.Steer({1, 0}, 600ms);
  const float open = glm::distance(trail.back(), trail[trail.size() - kLongestHoldSteps]) / (kLongestHoldSteps - 1);
  ASSERT_GT(open, 0.005f);

  const std::vector<Vec2> places = PlacesByTheWalls();
  ASSERT_GT(places.size(), 500u) << "the shore, the bridge, the pier and the deck";
  const Vec2 finger = game.host.screen.size * Vec2(0.5f, 0.55f);
  const float reach = game.host.screen.size.y / 5;
  int pushes = 0;
  for (const Vec2& place : places) {
    const engine::Walls walls = WallsAt(place);
    const Vec2 into = IntoTheWall(walls);
    const Vec2 along(-into.y, into.x);
    for (const Vec2& push : {-into, along, -along}) {
      // As the carrier goes once it has turned that way.
      const engine::Walls facing = WallsAt(place, push);
      bool isOpenAhead = true;
      for (float ahead = kGrid / 5; ahead <= kOpenAhead; ahead += kGrid / 5) isOpenAhead &= facing.IsFree(push * ahead);
      if (!isOpenAhead) continue;
      // Facing the wall, as a carrier that has just run into it.
      TestGame::Player().SetPosition(TestGame::At("Home").Position() + Vec3(place.x, 0, place.y));
      TestGame::Player().SetRotation(engine::LookRotation({into.x, 0, into.y}));
      game.Step();
      if (!TestGame::IsInPlay()) {
        ClosePickUp(game);
        continue;
      }
      ++pushes;
      trail = {Place()};
      int held = 0;
      int longest = 0;
      game.Press(finger);
      for (int step = 0; step < kLongestPushSteps && glm::distance(trail.back(), place) < kPushLength; ++step) {
        game.MoveTo(finger + push * reach);
        if (!TestGame::IsInPlay() || IsInAZone(trail.back())) break;
        const float share = glm::distance(trail.back(), trail[trail.size() - 2]) / open;
        held = share < kHeldShare ? held + 1 : 0;
        longest = std::max(longest, held);
      }
      game.Release();
      EXPECT_LE(longest, kLongestHoldSteps)
          << fmt::format("held at ({:.2f}, {:.2f}) pushed ({:.2f}, {:.2f})", place.x, place.y, push.x, push.y);
      if (!TestGame::IsInPlay()) ClosePickUp(game);
    }
  }
  EXPECT_GT(pushes, 1000);
}

// The first island, those with the narrow neck at the bridge, and one wide one; on foot, in the cart and in the
// largest vehicle, whose body the others share.
INSTANTIATE_TEST_SUITE_P(Islands, Shores,
                         testing::Values(Shore{1, -1}, Shore{1, 4}, Shore{4, -1}, Shore{4, 0}, Shore{4, 4},
                                         Shore{5, -1}, Shore{5, 0}, Shore{5, 4}, Shore{8, -1}, Shore{8, 4}));

}  // namespace
}  // namespace game
