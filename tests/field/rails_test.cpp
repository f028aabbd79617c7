#include <limits>

#include <gmock/gmock.h>

#include "core/save/player_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/walls.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using test::TestGame;

/// Room between the carrier and what it is pushed into, before the finger goes down.
constexpr float kGap = 0.05f;
constexpr test::Time kPush = 1500ms;
/// The end of a push, in which a carrier that is held somewhere has come to a stop.
constexpr int kLastSteps = 20;

/// In barge coordinates, as the scene files give them.
Vec2 Place() { return engine::OnGround(TestGame::Player().Position() - TestGame::At("Home").Position()); }

float Radius() { return TestGame::Player().Require<engine::CharacterController>().WorldShape().halfSize.x; }

/// How far a carrier reaches from its middle towards a wall that it comes at `turn` degrees off head-on: a vehicle's
/// front end meets it before its middle.
float Reach(float turn) {
  const float halfLength = TestGame::Player().Require<engine::CharacterController>().HalfLength();
  return Radius() + halfLength * std::cos(glm::radians(turn));
}

Vec2 Heading(float degrees) {
  const float angle = glm::radians(degrees);
  return {std::cos(angle), std::sin(angle)};
}

/// Puts the player down facing `heading`, `distance` short of `point` and `offset` to the left of the line through
/// it. The drag does the rest.
void Aim(TestGame& game, Vec2 point, float heading, float distance, float offset = 0) {
  const Vec2 way = Heading(heading);
  const Vec2 start = point - way * distance + Vec2(-way.y, way.x) * offset;
  TestGame::Player().SetPosition(TestGame::At("Home").Position() + Vec3(start.x, 0, start.y));
  TestGame::Player().SetRotation(engine::LookRotation({way.x, 0, way.y}));
  game.Step();
  ASSERT_LT(glm::distance(Place(), start), 1e-4f) << "the carrier fits there";
}

/// Holds the drag for `kPush`, and answers where the carrier was after each step.
std::vector<Vec2> Drive(TestGame& game, float heading) {
  std::vector<Vec2> trail;
  game.afterStep = [&trail](test::Time) { trail.push_back(Place()); };
  game.Steer(Heading(heading), kPush);
  game.afterStep = {};
  return trail;
}

/// How far the carrier went in the last steps of a push.
float Push(TestGame& game, float heading) {
  const std::vector<Vec2> trail = Drive(game, heading);
  return glm::distance(trail.back(), trail[trail.size() - kLastSteps]);
}

/// The least that the carrier went in any `kLastSteps` of a push while it was still at `point`. Once it has gone
/// round, it may come to a stop against something else.
float LeastAt(const std::vector<Vec2>& trail, Vec2 point) {
  constexpr float kAtThePoint = 0.05f;
  float least = std::numeric_limits<float>::max();
  for (size_t step = kLastSteps; step < trail.size(); ++step) {
    if (glm::distance(trail[step], point) > Radius() + kAtThePoint) continue;
    least = std::min(least, glm::distance(trail[step], trail[step - kLastSteps]));
  }
  return least;
}

TEST(Rails, EveryCarrierSlidesRoundTheirEndsAndAlongThem) {
  // The rail ends that stick out into the way: both sides of the bridge at either end, met on the way onto it, and the
  // foot of the pier, met head-on. Each is pushed a hair to either side of its middle, and the stall's side of the
  // bridge a little further off.
  struct Post {
    const char* where;
    Vec2 point;
    float heading;
    float distance;
    float offset;
  };
  const Post posts[] = {
      {"the bridge's west foot, from the stall's side", {-0.55f, -0.1f}, 90, 0.8f, 0.07f},
      {"the bridge's west foot, a hair to the west", {-0.55f, -0.1f}, 90, 0.8f, 0.01f},
      {"the bridge's west foot, a hair to the east", {-0.55f, -0.1f}, 90, 0.8f, -0.01f},
      {"the bridge's east foot, a hair to the west", {0.55f, -0.1f}, 90, 0.8f, 0.01f},
      {"the bridge's east foot, a hair to the east", {0.55f, -0.1f}, 90, 0.8f, -0.01f},
      {"the bridge's west end, from the island a hair to the west", {-0.55f, 0.9f}, 270, 0.6f, -0.01f},
      {"the bridge's west end, from the island a hair to the east", {-0.55f, 0.9f}, 270, 0.6f, 0.01f},
      {"the bridge's east end, from the island a hair to the west", {0.55f, 0.9f}, 270, 0.6f, -0.01f},
      {"the bridge's east end, from the island a hair to the east", {0.55f, 0.9f}, 270, 0.6f, 0.01f},
      {"the pier's foot, a hair to the left", {2.95f, -1.1f}, 45, 0.4f, 0.01f},
      {"the pier's foot, a hair to the right", {2.95f, -1.1f}, 45, 0.4f, -0.01f},
  };
  // A point on a rail, the heading that points off it, and how far from the opposite the push comes.
  struct Rail {
    const char* where;
    Vec2 point;
    float normal;
    float turn;
  };
  const Rail rails[] = {
      {"the stern rail, straight on", {0, -6.95f}, 90, 0},
      {"the stern rail, a little aslant", {0, -6.95f}, 90, 8},
      {"the starboard rail, a little aslant", {2.95f, -4}, 180, -8},
      {"the port rail, aslant", {-2.95f, -4}, 0, 30},
  };

  for (const int vehicle : {-1, 0, 4}) {
    TestGame game([vehicle](TestGame&) { PlayerData::SetTruckIndex(vehicle); });
    SCOPED_TRACE(testing::Message() << "vehicle " << vehicle);
    Aim(game, {-1, -3}, 0, 0);
    // How far it goes in the same steps on open deck.
    const float unhindered = Push(game, 0);
    ASSERT_GT(unhindered, 0.1f);

    for (const Post& post : posts) {
      // The run-up is counted from the carrier's front end.
      Aim(game, post.point, post.heading, post.distance + Reach(0) - Radius(), post.offset);
      const std::vector<Vec2> trail = Drive(game, post.heading);
      ASSERT_TRUE(game.IsInPlay()) << post.where;
      // Slowed while it slides round, but never held there.
      EXPECT_GT(LeastAt(trail, post.point), unhindered / 3) << post.where;
    }

    for (const Rail& rail : rails) {
      const float heading = rail.normal + 180 + rail.turn;
      Aim(game, rail.point, heading, Reach(0) + kGap);
      const float run = Push(game, heading);
      // It keeps off the rail, and goes along it by the share of the push that is not into it.
      const Vec2 off = Heading(rail.normal);
      EXPECT_NEAR(glm::dot(Place() - rail.point, off), Reach(rail.turn), 0.005f) << rail.where;
      EXPECT_NEAR(run, unhindered * std::sin(glm::radians(std::abs(rail.turn))), 0.1f * unhindered + 1e-4f)
          << rail.where;
    }
  }
}

TEST(Rails, WhereTheSaleStallStoodTheDeckRunsUpToTheRail) {
  TestGame game([](TestGame&) { test::SaveAreas(2, 1); });
  ASSERT_FALSE(game.At("Home/Scene/Other/sell/Stall").IsActive()) << "production has taken the sale point's place";
  const Vec2 rail{-1.2f, -0.62f};
  Aim(game, rail, 90, 0.6f);
  Push(game, 90);
  EXPECT_NEAR(Place().y, rail.y - Reach(0), 0.005f);
}

}  // namespace
}  // namespace game
