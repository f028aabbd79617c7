#include <array>
#include <map>
#include <optional>
#include <span>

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
/// How finely a carrier that is held feels which way the wall that holds it runs.
constexpr int kFineFeelers = 64;
/// A carrier is held while it goes at less than this share of its speed on open ground...
constexpr float kHeldShare = 0.5f;
/// ...or, pushed slantwise into a wall, which it slides along slowly where the wall bends towards it, while it all but
/// stands...
constexpr float kStandingShare = 0.2f;
/// ...unless it is pushed into what it touches at less than this share of its speed along it, about 20 degrees off
/// head-on.
constexpr float kHeadOn = 0.34f;
/// A hold longer than this is a snag.
constexpr int kLongestHoldSteps = 18;
/// Each push ends when the carrier has gone this far, or after so long.
constexpr float kPushLength = 0.2f;
constexpr int kLongestPushSteps = 60;
/// A way is open when the carrier fits all along it for this far...
constexpr float kOpenAhead = 0.3f;
/// ...and it has a way round what stands ahead when one opens after going this far to one side. Ways that have neither
/// end in a corner, and are not taken, and a carrier held where its push has no way round stands in one.
constexpr float kAside = 0.45f;
/// The islands begin at the bridge's end. The barge and the bridge are pushed only along and away from their walls, and
/// only where those ways are open.
constexpr float kIslandFrom = 0.9f;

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
Vec2 IntoTheWall(const engine::Walls& walls, int feelers = kFeelers) {
  Vec2 into(0);
  for (int i = 0; i < feelers; ++i) {
    const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(feelers);
    const Vec2 feeler(std::cos(angle), std::sin(angle));
    if (!walls.IsFree(feeler * kByTheWall)) into += feeler;
  }
  return engine::Normalized(into);
}

bool IsOpen(const engine::Walls& walls, Vec2 from, Vec2 way, float length) {
  for (float ahead = kGrid / 5; ahead <= length; ahead += kGrid / 5) {
    if (!walls.IsFree(from + way * ahead)) return false;
  }
  return true;
}

bool HasAWayRound(const engine::Walls& walls, Vec2 way) {
  const Vec2 across(-way.y, way.x);
  return std::ranges::any_of(std::array{across, -across}, [&](Vec2 side) {
    return IsOpen(walls, {}, side, kAside) && IsOpen(walls, side * kAside, way, kOpenAhead);
  });
}

/// The share of its speed that a push leaves a carrier here, sliding along the wall that it touches, or in a corner
/// along the corner's middle.
float Allowed(const engine::Walls& walls, Vec2 push) {
  const Vec2 into = IntoTheWall(walls, kFineFeelers);
  return into == Vec2(0) ? 1 : std::abs(push.x * into.y - push.y * into.x);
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
    // Away from the wall, along it, and slantwise into it, which is how a player steers along a shore. A push into the
    // wall goes the way of its share along it.
    const std::array<std::pair<Vec2, Vec2>, 5> pushesAndWays{{{-into, -into},
                                                              {along, along},
                                                              {-along, -along},
                                                              {engine::Normalized(along + into), along},
                                                              {engine::Normalized(into - along), -along}}};
    const bool isOnAnIsland = place.y > kIslandFrom;
    for (const auto& [push, way] : std::span(pushesAndWays).first(isOnAnIsland ? pushesAndWays.size() : 3)) {
      // As the carrier goes once it has turned that way.
      const engine::Walls facing = WallsAt(place, way);
      if (!IsOpen(facing, {}, way, kOpenAhead) && !(isOnAnIsland && HasAWayRound(facing, way))) continue;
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
      std::optional<Vec2> snag;
      game.Press(finger);
      for (int step = 0; step < kLongestPushSteps && glm::distance(trail.back(), place) < kPushLength; ++step) {
        game.MoveTo(finger + push * reach);
        if (!TestGame::IsInPlay() || IsInAZone(trail.back())) break;
        const float share = glm::distance(trail.back(), trail[trail.size() - 2]) / open;
        // Only a carrier that goes slowly is felt for the walls that hold it.
        const bool isSlow = share < (push == way ? kHeldShare : kStandingShare);
        // Felt as the carrier stands, turned the way it is pushed, since a long one may have no room where its middle
        // would.
        const engine::Walls around = WallsAt(trail.back(), push);
        held = isSlow && Allowed(around, push) > kHeadOn ? held + 1 : 0;
        if (held > kLongestHoldSteps && HasAWayRound(around, push)) {
          snag = trail.back();
          break;
        }
      }
      game.Release();
      if (snag) {
        ADD_FAILURE() << fmt::format("from ({:.2f}, {:.2f}) pushed ({:.2f}, {:.2f}), held at ({:.2f}, {:.2f})", place.x,
                                     place.y, push.x, push.y, snag->x, snag->y);
      }
      if (!TestGame::IsInPlay()) ClosePickUp(game);
    }
  }
  EXPECT_GT(pushes, 1000);
}

// The first island, one with a well on its beach, those with the narrow neck at the bridge, and one wide one; on foot,
// in the cart and in the largest vehicle, whose body the others share.
INSTANTIATE_TEST_SUITE_P(Islands, Shores,
                         testing::Values(Shore{1, -1}, Shore{1, 4}, Shore{3, -1}, Shore{3, 4}, Shore{4, -1},
                                         Shore{4, 0}, Shore{4, 4}, Shore{5, -1}, Shore{5, 0}, Shore{5, 4}, Shore{8, -1},
                                         Shore{8, 4}));

}  // namespace
}  // namespace game
