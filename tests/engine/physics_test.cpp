/*
 * Loads small scenes of colliders, fences and a character controller, moves the body and checks
 * where it ends up and which trigger events arrive. Events are gathered by a test component that
 * writes one line for each into a list shared through a slot, and stepping the app returns and
 * empties that list, so an expectation covers what came since the last step. Walls are tested
 * through the controller's Move, triggers through the step that follows a change. Places are local
 * to a parent node far from the origin, which brings the rounding of large coordinates into the
 * tests.
 */
#include <limits>
#include <random>

#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/walls.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::IsEmpty;

struct Touches {
  // Shared by all the feelers, so the order of the lines is the order in which the events arrived.
  std::vector<std::string> lines;
};

/// Notes what enters and leaves, and may cut it down.
class Feeler : public Component {
 public:
  // Lets a scene's YAML set the field, as in "Feeler: {cuts: true}".
  static void Describe(Fields<Feeler>& fields) { fields("cuts", &Feeler::cuts); }

  void OnTriggerEnter(Node& other) override {
    Slot<Touches>().lines.push_back(GetNode().name + "+" + other.name);
    // Switches the other node off while events are still being handed out, so those that come
    // after must cope with it.
    if (cuts) other.SetActive(false);
  }
  void OnTriggerExit(Node& other) override { Slot<Touches>().lines.push_back(GetNode().name + "-" + other.name); }

  bool cuts = false;
};

/// Everything stands on a barge far from the origin, as on a late island.
class PhysicsTest : public testing::Test {
 protected:
  // The type must be known before a scene that names it is loaded.
  PhysicsTest() { Slot<ComponentTypes>().Add<Feeler>(); }

  void Load(const std::string& nodes) {
    app.LoadYaml("[{name: Barge, position: [1000, 0, 0], children: [" + nodes + "]}]");
  }
  static Node& At(const std::string& path) { return TestApp::At("Barge/" + path); }
  static CharacterController& Body() { return At("Body").Require<CharacterController>(); }
  // The local x and z as a Vec2, so z is called y from here on.
  static Vec2 Place() { return OnGround(At("Body").LocalPosition()); }
  // Sets the node down without Move, so walls on the way don't count. The height goes back to 0.
  static void Put(Vec2 place) { At("Body").SetLocalPosition({place.x, 0, place.y}); }
  // Hands over the lines and leaves the list empty for the next step.
  std::vector<std::string> Step() {
    app.Step();
    return std::exchange(Slot<Touches>().lines, {});
  }

  TestApp app;
};

MATCHER_P2(IsNear, place, tolerance, fmt::format("is near {}, {}", place.x, place.y)) {
  *result_listener << "at " << arg.x << ", " << arg.y;
  // False for a distance that is not a number, so a broken position fails the match.
  return glm::distance(arg, place) <= tolerance;
}

// The body starts inside Zone and 3 away from Other. It has no Feeler of its own, so only the
// zones write lines unless a test adds one.
constexpr const char* kBodyInZone = R"(
  {name: Zone, BoxCollider: {trigger: true}, Feeler: {}},
  {name: Other, position: [3, 0, 0], BoxCollider: {trigger: true}, Feeler: {}},
  {name: Body, CharacterController: {radius: 0.1}})";

TEST_F(PhysicsTest, BothSidesHearOnceAtTheStepAndExitsComeFirst) {
  Load(kBodyInZone);
  At("Body").Add<Feeler>();
  // Loading and adding report nothing by themselves; events wait for the step.
  EXPECT_THAT(Slot<Touches>().lines, IsEmpty());
  EXPECT_THAT(Step(), ElementsAre("Zone+Body", "Body+Zone"));

  for (int i = 0; i < 30; ++i) {
    // The barge carries zone and body along together. Their places relative to each other stay the
    // same, so nothing is entered or left.
    At(".").SetPosition(At(".").Position() + Vec3(0.9f, 0, 0));
    ASSERT_THAT(Step(), IsEmpty());
  }
  // Goes from one zone into the other within a single step, to show that both sides' exits come
  // before the enters.
  Put({3, 0});
  EXPECT_THAT(Step(), ElementsAre("Zone-Body", "Body-Zone", "Other+Body", "Body+Other"));
  // Here the trigger moves away from a body that stands still.
  At("Other").SetLocalPosition({5, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("Other-Body", "Body-Other"));
}

TEST_F(PhysicsTest, LeavingTheWorldSendsNoExitAndComingBackIsAFreshEnter) {
  Load(kBodyInZone);
  // Uses up the first enter.
  Step();
  for (const char* name : {"Zone", "Body"}) {
    // Off and on again between two steps. Either side forgets the touch, so an enter comes without
    // an exit before it.
    At(name).SetActive(false);
    At(name).SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Zone+Body")) << name;
  }
  At("Zone").Require<Collider>().SetEnabled(false);
  EXPECT_THAT(Step(), IsEmpty());
  At("Zone").Require<Collider>().SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("Zone+Body"));
  // Destroying the body inside the zone must not send an exit either.
  DestroyNow(At("Body"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ASwitchedOffControllerEntersNothingButStillLeaves) {
  Load(kBodyInZone);
  Step();
  Body().SetEnabled(false);
  // Has no effect while the controller is off: 5 units would have taken the body out of the zone
  // and brought an exit.
  Body().Move({5, 0, 0});
  EXPECT_THAT(Step(), IsEmpty());
  Body().SetEnabled(true);
  // The touch was kept while the controller was off, so switching it on inside the zone is no new
  // enter.
  EXPECT_THAT(Step(), IsEmpty());

  Body().SetEnabled(false);
  // Put moves the node itself, which works with the controller off. The exit from Zone comes at
  // once, the enter into Other only when the controller is on again.
  Put({3, 0});
  EXPECT_THAT(Step(), ElementsAre("Zone-Body"));
  Body().SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("Other+Body"));
}

TEST_F(PhysicsTest, TwoBladesCutAPlantOnceEachTimeItGrowsUnderThem) {
  // Field spans heights 0.02 to 0.12 and so overlaps the top of the plant at 0.03, yet no line is
  // expected from it. Unlike the blades, neither of the two hangs from a controller.
  Load(R"({name: Plant, position: [0, 0, 1], SphereCollider: {radius: 0.03, trigger: true}},
          {name: Field, position: [0, 0, 1], BoxCollider: {size: 0.1, center: [0, 0.07, 0], trigger: true}, Feeler: {}},
          {name: Body, CharacterController: {radius: 0.1}, children: [
            {name: A, position: [0, 0, 1], BoxCollider: {size: [1, 0.01, 1], trigger: true}, Feeler: {cuts: true}},
            {name: B, position: [0, 0, 1], BoxCollider: {size: [1, 0.01, 1], trigger: true}, Feeler: {cuts: true}}]})");
  for (int i = 0; i < 2; ++i) {
    // Both blades cover the plant, but A switches it off in its own event, so B must not hear of
    // it any more.
    EXPECT_THAT(Step(), ElementsAre("A+Plant"));
    // The plant that was switched off sends no exit, which leaves the next round to start like the
    // first.
    EXPECT_THAT(Step(), IsEmpty());
    At("Plant").SetActive(true);
  }
}

TEST_F(PhysicsTest, ShapesReachExactlyAsFarAsTheirNodesSay) {
  // The body stands 5 behind and its shapes 5 ahead of it, so they lie round the origin while the
  // body itself is well away from the plant.
  Load(R"({name: Plant, SphereCollider: {radius: 0.02, trigger: true}, Feeler: {}},
          {name: Body, position: [0, 0, -5], CharacterController: {}, children: [
            {name: Box, active: false, position: [0, 0, 5], rotation: [0, 45, 0], scale: 2,
             BoxCollider: {size: [0.1, 0.1, 0.4], center: [0, 0, 0.1], trigger: true}},
            {name: Ball, active: false, position: [0, 0, 5], scale: [1, 3, 1],
             SphereCollider: {radius: 0.1, trigger: true}},
            {name: Disc, active: false, position: [0, 0, 5], scale: [-2, 1, 2],
             CylinderCollider: {radius: 0.1, height: 0.04, trigger: true}}]})");
  const Vec3 diagonal = Normalized(Vec3(1, 0, 1));
  // How far each shape reaches in a direction. The box, turned by 45 degrees, reaches (0.2 + 0.1)
  // * 2 = 0.6 ahead and (0.2 - 0.1) * 2 = 0.2 behind. The ball stays round and takes its largest
  // scale, 3 * 0.1 = 0.3, even sideways. The disc takes the size of its negative scale, 2 * 0.1 =
  // 0.2.
  const std::tuple<std::string, Vec3, float> cases[] = {
      {"Box", diagonal, 0.6f},  {"Box", -diagonal, 0.2f}, {"Box", kUp, 0.1f},
      {"Ball", diagonal, 0.3f}, {"Disc", diagonal, 0.2f}, {"Disc", kUp, 0.02f},
  };
  for (const auto& [name, direction, reach] : cases) {
    At("Body/" + name).SetActive(true);
    // The plant's radius is 0.02, so 0.022 leaves a gap of 0.002 and 0.018 overlaps by as much.
    At("Plant").SetLocalPosition(direction * (reach + 0.022f));
    EXPECT_THAT(Step(), IsEmpty()) << name;
    At("Plant").SetLocalPosition(direction * (reach + 0.018f));
    EXPECT_THAT(Step(), ElementsAre("Plant+" + name));
    // Only one shape is active at a time, and switching it off sends no exit into the next case.
    At("Body/" + name).SetActive(false);
  }
}

TEST_F(PhysicsTest, AnAddedBoxIsAWallUntilItIsMadeATrigger) {
  Load("{name: Gate, position: [2, 0, 0], Feeler: {}}, {name: Body, CharacterController: {radius: 0.1}}");
  auto& box = At("Gate").Add<BoxCollider>();
  Body().Move({20, 0, 0});
  // One move of 20 must not jump the wall. The body stops at its near face less the radius: 2 -
  // 0.5 - 0.1 = 1.4.
  EXPECT_THAT(Place(), IsNear(Vec2(1.4f, 0), 0.001f));
  // A wall stops the body but reports no touch.
  EXPECT_THAT(Step(), IsEmpty());
  box.SetTrigger(true);
  Body().Move({0.5f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("Gate+Body"));
}

TEST_F(PhysicsTest, ABodySinksToTheGroundAndWalksOverFloorsAndUnderRoofs) {
  // The floor's top is at -0.5 + 0.5 = 0 and the roof's underside at 2 - 0.5 = 1.5, above the
  // body. The body also carries a solid box of its own, which must not hold it up.
  Load(R"({name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [9, 1, 9]}},
          {name: Roof, position: [1, 2, 0], BoxCollider: {}},
          {name: Body, position: [0, 0.3, 0], CharacterController: {radius: 0.1}, BoxCollider: {}})");
  EXPECT_FALSE(Body().IsGrounded());
  // The first move has only 0.3 to sink and still goes its whole way sideways; the second goes
  // along the floor from the start.
  for (int i = 0; i < 2; ++i) Body().Move({1, -1, 0});
  EXPECT_TRUE(Body().IsGrounded());
  EXPECT_EQ(At("Body").LocalPosition(), Vec3(2, 0, 0));
}

TEST_F(PhysicsTest, ABodySlidesEvenlyOverSeamsAndRoundCorners) {
  // The rail has a doubled point and a piece only 0.01 long, and the hut's front continues its
  // line at z = 0 from x = 1 to 2. None of these seams may catch the body.
  Load(R"({name: Rail, Fence: {points: [[-1, 0], [0.3, 0], [0.3, 0], [0.31, 0], [1, 0]]}},
          {name: Hut, position: [1.5, 0, 0.5], BoxCollider: {}},
          {name: Body, position: [0, 0, -0.1], CharacterController: {radius: 0.1}})");
  const Vec3 motion(0.01f, 0, 0.02f);
  while (Place().x < 1.98f) {
    // The part of the push into the wall is lost and the part along it kept whole. The check also
    // ends the loop if the body gets stuck.
    const Vec2 expected(Place().x + motion.x, -0.1f);
    Body().Move(motion);
    ASSERT_THAT(Place(), IsNear(expected, 0.0005f));
  }
  // Past the hut's corner at x = 2 the same push carries the body round it and on along its side.
  for (int i = 0; i < 30; ++i) Body().Move(motion);
  EXPECT_GT(Place().y, 0.3f);
}

TEST_F(PhysicsTest, ARandomWalkNeverEscapesAConcaveFenceNorSticks) {
  // A shore with a spike, a narrowing inlet and a rock. Every part of it can be seen from the origin.
  const std::vector<Vec2> shore{{-2, -2},   {-0.1f, -2}, {0, -0.5f}, {0.1f, -2}, {2, -2},
                                {1, -0.2f}, {4, 0},      {1, 0.2f},  {2, 2},     {-1, 1}};
  Load("{name: Shore, Fence: {closed: true, points: " + ToJson(shore) + R"(}},
       {name: Rock, position: [-1.3, 0, -0.2], CylinderCollider: {radius: 0.3}},
       {name: Body, CharacterController: {radius: 0.12}})");
  // Depth of a place inside the shore: the distance to the nearest edge or to the rock, whichever
  // is less, and negative outside the shore or in the rock.
  const auto depthInside = [&shore](Vec2 place) {
    bool inside = false;
    float nearest = glm::distance(place, Vec2(-1.3f, -0.2f)) - 0.3f;
    for (size_t i = 0; i < shore.size(); ++i) {
      const Vec2 a = shore[i];
      const Vec2 side = shore[(i + 1) % shore.size()] - a;
      // Counts the edges that cross the line through the place on one side; an odd count means
      // inside. The first test lets through only edges whose ends lie on different sides of that
      // line, so side.y is not 0 in the division.
      if ((a.y > place.y) != (a.y + side.y > place.y)) inside ^= place.x < a.x + side.x * (place.y - a.y) / side.y;
      // The clamp keeps the nearest point on the edge, between its two ends.
      nearest = std::min(nearest, glm::distance(place, a + side * Clamp01(dot(place - a, side) / dot(side, side))));
    }
    return inside ? nearest : -nearest;
  };

  // A fixed seed, so a failing leg can be run again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit;
  for (int leg = 0; leg < 600; ++leg) {
    // One leg in ten moves 3 at a time, far enough to cross the shore in one call; the others move
    // less than 0.1.
    const float speed = leg % 10 == 0 ? 3 : 0.1f * unit(random);
    const Vec3 motion = AngleAxis(360 * unit(random), kUp) * kForward * speed;
    const Vec2 start = Place();
    for (int i = 0; i < 40; ++i) {
      const Vec2 before = Place();
      Body().Move(motion);
      // The radius of 0.12 less 0.002 of slack.
      ASSERT_GT(depthInside(Place()), 0.118f) << leg;
      // Being pushed out of walls must not fling the body further than it was asked to go.
      ASSERT_LE(glm::distance(Place(), before), speed * 1.05f + 0.002f) << leg;
    }
    // Only legs that got somewhere are tested for sticking.
    if (glm::distance(start, Place()) < 0.5f) continue;
    const Vec2 end = Place();
    // One move straight back, then two in opposite directions. In the open the last two cancel out
    // and leave 0.05; walls may take most of it, but not all.
    for (const float turn : {0.0f, 60.0f, -120.0f}) Body().Move(AngleAxis(turn, kUp) * -Normalized(motion) * 0.05f);
    ASSERT_GT(glm::distance(Place(), end), 0.005f) << leg;
  }
}

TEST_F(PhysicsTest, ABodyPushedSquareAtARailJustShortOfItsEndGoesRoundIt) {
  Load(R"({name: Rail, Fence: {points: [[0, -3], [0, 0]]}},
          {name: Body, CharacterController: {radius: 0.2}})");
  // Square to the rail, so the push has no part along it, and sliding alone would hold the body
  // there for good.
  const Vec3 push(-0.01f, 0, 0);
  // How far short of the end the body stands, and whether it gets round.
  const std::tuple<float, bool> cases[] = {{0, true}, {0.02f, true}, {0.04f, true}, {1, false}};
  for (const auto& [short_of_it, goesRound] : cases) {
    Put({0.2f, -short_of_it});
    for (int i = 0; i < 80; ++i) Body().Move(push);
    // A negative x is behind the rail. Close to its end the body must get there, but 1 short of it
    // the rail has to hold.
    EXPECT_EQ(Place().x < 0, goesRound) << short_of_it << " short, at " << Place().x << ", " << Place().y;
  }
}

TEST_F(PhysicsTest, ALargeBodyPutIntoAWallComesOutOnItsOwnSide) {
  // The body starts switched off, so it first enters the world where the first case puts it,
  // already overlapping the wall.
  Load(R"({name: Shore, Fence: {closed: true, points: [[0, 0], [6, 0], [6, 3]]}},
          {name: Hut, position: [4.5, 0, 0.3], BoxCollider: {size: [1, 1, 0.6]}},
          {name: Body, active: false, CharacterController: {radius: 0.4}})");
  // The side on which the middle lies decides: 0.01 within the shore comes out at 0.4, 0.01 beyond
  // it at -0.4. In the corner, whose sides are z = 0 and z = x / 2, a circle of radius 0.4 first
  // fits at about x = 1.7. The hut's near face is at x = 4, which gives 4 - 0.4 = 3.6.
  const std::tuple<const char*, Vec2, Vec2, float> cases[] = {
      {"by the shore", {3, 0.01f}, {3, 0.4f}, 0.002f},
      {"beyond the shore", {3, -0.01f}, {3, -0.4f}, 0.002f},
      {"in a narrow corner", {0.4f, 0.1f}, {1.7f, 0.4f}, 0.3f},
      {"in a hut that stands on the shore", {4.2f, 0.1f}, {3.6f, 0.45f}, 0.2f},
  };
  for (const auto& [what, from, to, tolerance] : cases) {
    Put(from);
    At("Body").SetActive(true);
    // No Move is made: the step alone has to bring the body out.
    Step();
    EXPECT_THAT(Place(), IsNear(to, tolerance)) << what;
  }
}

/// A body half a unit long and a fifth wide, whose ends reach 0.25 from its middle.
constexpr const char* kLongBody = "{name: Body, CharacterController: {radius: 0.1, length: 0.5}}";
constexpr float kEnd = 0.25f;

/// How far the body's outline, seen from above, reaches past the line z = 0 at the most, with its ends `reach` beyond
/// its radius.
float PastTheRail(Vec2 middle, Vec2 heading, float reach = kEnd - 0.1f) {
  // The end with the larger z counts, plus the radius of 0.1. Facing the rail from z = -0.6, it
  // gives -0.6 + 0.15 + 0.1 = -0.35, still short of the line.
  return std::max(middle.y + heading.y * reach, middle.y - heading.y * reach) + 0.1f;
}

Vec2 HeadingOf(const Node& node) { return Normalized(OnGround(node.Forward())); }

TEST_F(PhysicsTest, ALongBodyKeepsAllOfItselfOffWhatItIsPushedInto) {
  Load(std::string(R"({name: Rail, Fence: {points: [[-1, 0], [1, 0]]}},
                      {name: Hut, position: [-1.5, 0, -0.5], BoxCollider: {size: [1, 1, 1]}},)") +
       kLongBody);
  // Facing, where it starts, the push, and where its middle comes to rest; one that slides along the rail rests
  // anywhere along it.
  constexpr float kAlong = std::numeric_limits<float>::quiet_NaN();
  // The resting distance depends on the facing: 0.25 head-on, only the radius of 0.1 sideways, and
  // 0.1 + 0.15 * cos 30° = 0.23 when slanted. The hut's side is at x = -1, so the body lying along
  // x stops with its middle at -0.75.
  const std::tuple<const char*, float, Vec2, Vec3, Vec2> cases[] = {
      {"head-on", 0, {0, -0.6f}, {0, 0, 0.02f}, {0, -kEnd}},
      {"slanted", 30, {0, -0.6f}, {0.01f, 0, 0.0173f}, {kAlong, -0.1f - (0.15f * std::cos(glm::radians(30.0f)))}},
      {"sideways", 90, {0, -0.6f}, {0, 0, 0.02f}, {0, -0.1f}},
      {"at the hut's corner", 90, {-0.5f, -0.3f}, {-0.02f, 0, 0}, {-1 + kEnd, -0.3f}},
  };
  for (const auto& [what, facing, from, push, to] : cases) {
    Put(from);
    At("Body").SetRotation(AngleAxis(facing, kUp));
    Step();
    Vec2 last = Place();
    for (int i = 0; i < 60; ++i) {
      Body().Move(push);
      // Checked after each push, so an end may not dip into the rail on the way either.
      ASSERT_LE(PastTheRail(Place(), HeadingOf(At("Body"))), 1e-3f) << what;
      ASSERT_LE(glm::distance(Place(), last), glm::length(push) * 1.05f + 1e-4f) << what;
      last = Place();
    }
    // Where any x will do, the body's own x is put in, so that only z is compared.
    EXPECT_THAT(Place(), IsNear(Vec2(std::isnan(to.x) ? Place().x : to.x, to.y), 0.003f)) << what;
  }
}

TEST_F(PhysicsTest, ALongBodyTurningBesideAWallIsPushedOffItSmoothlyAndShorterWhereItHasNoRoom) {
  Load(std::string(R"({name: Rail, Fence: {points: [[-2, 0], [2, 0]]}},
                      {name: North, position: [0, 0, -2], Fence: {points: [[-2, 0.16], [2, 0.16]]}},
                      {name: South, position: [0, 0, -2], Fence: {points: [[-2, -0.16], [2, -0.16]]}},)") +
       kLongBody);
  // Beside the rail, turning towards it in steps of 15 degrees: the end that swings in pushes the body off, by a
  // tenth of the radius in a step at the most, and a quarter of that more as it gets its length back. The body is
  // shorter where that is not enough, and gets all its length back as it is driven off the rail, never held up.
  constexpr float kMostPush = 0.0125f;
  Put({0, -0.1f});
  At("Body").SetRotation(AngleAxis(90, kUp));
  Step();
  for (int i = 1; i <= 6; ++i) {
    const Vec2 before = Place();
    At("Body").SetRotation(AngleAxis(90.0f - 15.0f * static_cast<float>(i), kUp));
    // An empty move still fits the body to its new facing.
    Body().Move({});
    ASSERT_LE(PastTheRail(Place(), HeadingOf(At("Body")), Body().FittedHalfLength()), 1e-3f) << i;
    ASSERT_LE(glm::distance(Place(), before), kMostPush + 1e-4f) << i;
  }
  // Head-on at full length the middle would have to go from 0.1 to 0.25 off the rail, but six
  // pushes of 0.0125 make 0.075 at the most, so the body must have become shorter.
  EXPECT_LT(Body().FittedHalfLength(), Body().HalfLength());
  constexpr Vec3 kAway{0, 0, -0.01f};
  // 20 moves of 0.01 add 0.2 to the 0.1 it began with, more than the 0.25 that the full length
  // needs.
  for (int i = 0; i < 20; ++i) {
    const Vec2 before = Place();
    Body().Move(kAway);
    ASSERT_LE(PastTheRail(Place(), HeadingOf(At("Body")), Body().FittedHalfLength()), 1e-3f) << i;
    // Its way along the push must be at least the whole push, so getting longer again may not slow
    // it.
    ASSERT_GE(glm::dot(Place() - before, OnGround(kAway)), glm::dot(OnGround(kAway), OnGround(kAway)) - 1e-6f) << i;
    // Beyond the push itself only the 0.0025 for regained length is allowed.
    ASSERT_LE(glm::distance(Place(), before), glm::length(kAway) + kMostPush - 0.01f + 1e-4f) << i;
  }
  EXPECT_FLOAT_EQ(Body().FittedHalfLength(), Body().HalfLength());

  // Between the slot's sides, 0.32 apart, it has no room to turn across at its length. It turns all the same, where
  // it stands, as long as the slot is wide, and is as long as before once it has turned back along the slot.
  Put({0, -2});
  At("Body").SetRotation(AngleAxis(90, kUp));
  Step();
  // Facing, and how far its ends reach beyond its radius then.
  const std::pair<float, float> turns[] = {{0, 0.16f - 0.1f}, {90, kEnd - 0.1f}};
  for (const auto& [facing, reach] : turns) {
    At("Body").SetRotation(AngleAxis(facing, kUp));
    Body().Move({});
    EXPECT_THAT(Place(), IsNear(Vec2(0, -2), 0.001f)) << facing;
    // The length has to give way, not the facing.
    EXPECT_LT(AngleBetween(AngleAxis(facing, kUp) * kForward, At("Body").Forward()), 0.01f) << facing;
    EXPECT_NEAR(Body().FittedHalfLength(), reach, 0.004f) << facing;
  }
}

}  // namespace
}  // namespace engine
