#include <array>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "core/framework/custom_event_names.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/walls.h"
#include "field/plants/data_controller.h"
#include "field/world/arrow_controller.h"
#include "field/world/game_manager.h"
#include "interface/hud/island_progress_controller.h"
#include "support/production_setup.h"
#include "support/route_finder.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using test::TestGame;

/// A carrier counts as held while it goes at less than this share of its speed on open deck...
constexpr float kHeldShare = 0.5f;
/// ...and a hold longer than this is a snag.
constexpr int kLongestHoldSteps = 18;
constexpr test::Time kPanelOpening = 700ms;
/// Longer than any drive across the barge takes.
constexpr test::Time kLongestDrive = 30s;
constexpr const char* kPanels = "BaseBuildUIManager/BG/Panels";

/// A straight way counts as free when the carrier passes everything solid by this much.
constexpr float kClearOfWalls = 0.03f;

/// A place on the deck that opens something, or that the player is sent to.
struct Pad {
  std::string name;
  const Node* zone;
};

/// Every pad that the barge shows as it stands: the buildings, the sale point while it is there, the pier and the
/// pads of production.
std::vector<Pad> ShownPads() {
  std::vector<Pad> pads;
  for (const Node* zone : TestGame::At("Trigger").Children()) {
    if (zone->name == "EnterOrLeaveTriger") continue;
    if (zone->name == "RecycleStore" && !TestGame::IsShown("Home/Scene/Other/sell/Pad")) continue;
    pads.push_back({zone->name, zone});
  }
  Node& area = TestGame::At("Home/MachineArea");
  area.Visit([&pads, prefix = area.Path().size() + 1](const Node& node) {
    if (!node.IsActive()) return false;
    const bool isPad = node.name == "UpgradePad" || node.name == "IntakePad" || node.Parent()->name == "UnlockPads";
    // The first unlock pad lies on the sale point, whose zone answers for it.
    if (isPad && node.name != "Area1") pads.push_back({node.Path().substr(prefix), &node});
    return !isPad;
  });
  return pads;
}

/// Whether the player would go straight from where it stands to `to`, in world x and z, without touching anything
/// solid. Its first few centimetres are left out: a door walks the player in close to the building.
bool IsFreeWay(Vec2 to) {
  constexpr float kStep = 0.02f;
  constexpr float kLeaving = 0.15f;
  Node& body = TestGame::Player();
  const Vec3 start = body.Position();
  const float reach = glm::distance(engine::OnGround(start), to) + 1;
  engine::Walls walls(start, body.Require<engine::CharacterController>().WorldShape().halfSize.x + kClearOfWalls,
                      reach);
  engine::Slot<engine::Physics>().FindWalls({start - Vec3(reach, -0.03f, reach), start + Vec3(reach, 0.3f, reach)},
                                            body, walls);
  const Vec2 way = to - engine::OnGround(start);
  const auto steps = static_cast<int>(std::ceil(glm::length(way) / kStep));
  for (int step = 0; step <= steps; ++step) {
    const Vec2 place = way * (static_cast<float>(step) / static_cast<float>(steps));
    if (glm::length(place) >= kLeaving && !walls.IsFree(place)) return false;
  }
  return true;
}

/// How often the panels of the deck have been asked for, all kinds together.
class PanelCount {
 public:
  explicit PanelCount(TestGame& game) {
    for (const auto event :
         {CustomEventNames::OnEnterGameShop, CustomEventNames::OnEnterUpgrade, CustomEventNames::OnEnterFactory,
          CustomEventNames::OnEnterWeedAlbum, CustomEventNames::OnEnterGasStation, CustomEventNames::OnEnterAreaUnlock,
          CustomEventNames::OnEnterMachineUpgrade, CustomEventNames::OnClickStoreAreaUpgrade}) {
      counts_.push_back(&game.Count(event));
    }
  }
  int operator()() const {
    int sum = 0;
    for (const int* count : counts_) sum += *count;
    return sum;
  }

 private:
  std::vector<const int*> counts_;
};

/// Drives the player about and tells where it was held up and which panels opened on the way.
class Driver {
 public:
  explicit Driver(TestGame& game) : game_(game), panels_(game) {
    game_.afterStep = [this](test::Time) {
      const bool isInPlay = TestGame::IsInPlay();
      if (isInPlay) {
        trail_.push_back(Place());
        opening_[0] = Front();
      } else if (wasInPlay_) {
        opening_[1] = Front();
      }
      wasInPlay_ = isInPlay;
    };
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver() { game_.afterStep = {}; }

  /// How far the carrier goes in a step on open deck, pushed straight from where it stands.
  void MeasureOpenDeck(Vec2 direction) {
    game_.Steer(direction, 1s);
    open_ = glm::distance(trail_.back(), trail_[trail_.size() - kLongestHoldSteps]) / (kLongestHoldSteps - 1);
    ASSERT_GT(open_, 0.005f);
  }

  /// Follows a way to its end, or until the zone of `destination` takes over, closing any other panel that opens
  /// on it; answers how many did.
  int Follow(const std::vector<Vec2>& route, const std::string& what, const Node* destination = nullptr) {
    const int before = panels_();
    Drive(route, what);
    for (int tries = 0; !TestGame::IsInPlay() && !IsIn(destination) && tries < 3; ++tries) {
      ADD_FAILURE() << what << ": " << Answering() << " opened on the way, at " << Here();
      ClosePanel();
      const Vec2 end = route.back();
      Drive(test::FindPlayersRoute(TestGame::Player(), Vec3(end.x, 0, end.y)), what);
    }
    const bool opened = !TestGame::IsInPlay();
    if (destination != nullptr) EXPECT_TRUE(IsIn(destination)) << what << ": it ended at " << Here();
    return panels_() - before - (opened ? 1 : 0);
  }

  /// Drives straight to a pad, or the way a player goes round what stands between, and closes what it opens.
  int DriveTo(const Pad& pad, const std::string& from) {
    const int strays = Follow(test::FindPlayersRoute(TestGame::Player(), TestGame::WhereItAnswers(*pad.zone)),
                              from + " to " + pad.name, pad.zone);
    if (!TestGame::IsInPlay()) ClosePanel();
    return strays;
  }

  /// Puts the player down facing `towards`, and closes what opens there.
  void PutDown(Vec2 at, Vec2 towards) {
    TestGame::Player().SetPosition(Vec3(at.x, 0, at.y));
    TestGame::Player().SetRotation(engine::LookRotation({towards.x - at.x, 0, towards.y - at.y}));
    game_.Step();
    if (!TestGame::IsInPlay()) ClosePanel();
  }

  void ClosePanel() {
    game_.Wait(kPanelOpening);
    for (Node* panel : TestGame::At(kPanels).Children()) {
      if (panel->IsActive()) game_.Tap(panel->At("Title/CloseBtn"));
    }
    game_.WaitUntil(TestGame::IsInPlay, 5s);
  }

 private:
  static Vec2 Place() { return engine::OnGround(TestGame::Player().Position() - TestGame::At("Home").Position()); }
  static std::string Here() {
    const Vec2 place = Place();
    return fmt::format("({:.2f}, {:.2f})", place.x, place.y);
  }
  static engine::Shape Front() { return TestGame::Player().Require<engine::CharacterController>().TriggerShape(); }
  std::string Answering() const {
    for (const Pad& pad : ShownPads()) {
      if (IsIn(pad.zone)) return pad.name;
    }
    return "a panel";
  }
  /// Whether the zone answers the player, or answered it as the last panel opened, between the last step in play and
  /// the first after: the game then walks the player in and turns it round, which takes a vehicle's front elsewhere.
  bool IsIn(const Node* zone) const {
    if (zone == nullptr) return false;
    const auto& trigger = zone->Require<engine::Collider>();
    if (TestGame::IsInPlay()) return trigger.Touches(Front());
    return std::ranges::any_of(opening_, [&trigger](const engine::Shape& front) { return trigger.Touches(front); });
  }

  void Drive(const std::vector<Vec2>& route, const std::string& what) {
    constexpr float kThere = 0.08f;
    trail_.clear();
    game_.DriveAlong(route, kLongestDrive);
    if (TestGame::IsInPlay() && TestGame::HowNear(route.back()) > kThere) {
      ADD_FAILURE() << what << ": never got there, and stopped at " << Here();
    }
    int held = 0;
    for (size_t step = 1; step < trail_.size(); ++step) {
      held = glm::distance(trail_[step], trail_[step - 1]) < kHeldShare * open_ ? held + 1 : 0;
      if (held > kLongestHoldSteps) {
        ADD_FAILURE() << what << ": held up at (" << trail_[step].x << ", " << trail_[step].y << ")";
        return;
      }
    }
  }

  TestGame& game_;
  PanelCount panels_;
  std::vector<Vec2> trail_;
  float open_ = 0;
  bool wasInPlay_ = true;
  /// The player's front in the last step in play, and in the first after it.
  std::array<engine::Shape, 2> opening_;
};

struct Deck {
  int island;
  int areas;
  int vehicle;
};

void PrintTo(const Deck& deck, std::ostream* out) {
  *out << "island " << deck.island << " with " << deck.areas << " areas in vehicle " << deck.vehicle;
}

/// The deck as it stands on that island with so many areas, every building open, and the player in that vehicle.
void SaveDeck(const Deck& deck) {
  test::SaveAreas(deck.island, deck.areas);
  ArchiveSystem::SetMuseumUnlock(true);
  ArchiveSystem::SetGasStationUnlock(true);
  PlayerData::SetTruckIndex(deck.vehicle);
}

class Routes : public testing::TestWithParam<Deck> {};

TEST_P(Routes, EveryPadIsReachedFromEveryOtherUnhinderedAndOpensNothingOnTheWay) {
  const Deck deck = GetParam();
  TestGame game([&deck](TestGame&) { SaveDeck(deck); });
  Driver driver(game);
  driver.MeasureOpenDeck({-1, 0});
  const std::vector<Pad> pads = ShownPads();
  ASSERT_GE(pads.size(), deck.island == 1 ? 7u : 9u);
  int strays = 0;
  driver.DriveTo(pads.front(), "the start");
  // There and back between each two, so that every pad is left for every other.
  for (size_t from = 0; from < pads.size(); ++from) {
    for (size_t to = from + 1; to < pads.size(); ++to) {
      strays += driver.DriveTo(pads[to], pads[from].name);
      strays += driver.DriveTo(pads[from], pads[to].name);
    }
    if (from + 1 < pads.size()) driver.DriveTo(pads[from + 1], pads[from].name);
  }
  EXPECT_EQ(strays, 0);
}

INSTANTIATE_TEST_SUITE_P(Decks, Routes,
                         testing::Values(Deck{1, 0, -1}, Deck{4, 2, -1}, Deck{8, 4, 4}, Deck{8, 5, -1}, Deck{8, 5, 4}));

/// Runs `drive` on a deck with the first two areas open, on foot and in the largest vehicle.
void OnFootAndInTheLargest(const std::function<void(TestGame&, Driver&, int vehicle)>& drive) {
  for (const int vehicle : {-1, 4}) {
    TestGame game([vehicle](TestGame&) {
      test::SaveAreas(4, 2);
      PlayerData::SetTruckIndex(vehicle);
    });
    Driver driver(game);
    driver.MeasureOpenDeck({-1, 0});
    drive(game, driver, vehicle);
  }
}

TEST(Routes, TheChevronsLeadOntoThePierUnhindered) {
  OnFootAndInTheLargest([](TestGame& game, Driver& driver, int vehicle) {
    const Vec3 pier = TestGame::At("Trigger/NextLevelStore/Target").Position();
    for (const char* chain : {"Home/Arrows", "Home/MachineArea/PierArrows"}) {
      std::vector<Vec2> route;
      for (const Node* light : TestGame::At(chain).Children()) route.push_back(engine::OnGround(light->Position()));
      route.push_back(engine::OnGround(pier));
      // From a little short of the first light, where a player who sees them sets off.
      const Vec2 start = route[0] + engine::Normalized(route[0] - route[1]) * 0.4f;
      game.DriveTo(Vec3(start.x, 0, start.y));
      driver.Follow(route, fmt::format("{} in vehicle {}", chain, vehicle));
    }
  });
}

TEST(Routes, ThePierIsReachedStraightFromWestOfTheFactory) {
  // Where a player sets off who has unloaded in the west, and steers by eye at the lights or the pier beyond the
  // factory, whose corner stands in the way of most of these lines.
  const Vec2 starts[] = {{-2.45f, -1.8f}, {-1.8f, -2.25f}, {-1.7f, -2.85f},  {-1.15f, -2.4f}, {-1.2f, -2.9f},
                         {-0.8f, -2.1f},  {-0.8f, -2.55f}, {-1.45f, -2.75f}, {-0.3f, -2.4f},  {0.2f, -2.25f}};
  OnFootAndInTheLargest([&starts](TestGame& game, Driver& driver, int vehicle) {
    const Vec3 home = TestGame::At("Home").Position();
    std::vector<Vec2> targets = {engine::OnGround(TestGame::At("Trigger/NextLevelStore/Target").Position())};
    for (const Node* light : TestGame::At("Home/Arrows").Children()) {
      if (light->Position().x - home.x > 1.5f) targets.push_back(engine::OnGround(light->Position()));
    }
    for (const Vec2& start : starts) {
      for (const Vec2& target : targets) {
        const Vec2 from = engine::OnGround(home) + start;
        TestGame::Player().SetPosition(Vec3(from.x, 0, from.y));
        TestGame::Player().SetRotation(engine::LookRotation({target.x - from.x, 0, target.y - from.y}));
        game.Step();
        // A vehicle's tail may be put into what stands behind it there, which pushes it off.
        const float halfLength = TestGame::Player().Require<engine::CharacterController>().HalfLength();
        ASSERT_LT(glm::distance(engine::OnGround(TestGame::Player().Position()), from), halfLength + 1e-4f)
            << start.x << ", " << start.y << " fits";
        driver.Follow({target}, fmt::format("vehicle {} from ({}, {}) straight to ({:.2f}, {:.2f})", vehicle, start.x,
                                            start.y, target.x - home.x, target.y - home.z));
        if (!TestGame::IsInPlay()) driver.ClosePanel();
      }
    }
  });
}

/// Ways between pads that still pass over a third. The stores' pads stand in a row behind their pallets, with machine
/// 1's at its west end, so the ways along it, and the one from the museum's pad to store 3, run over the pads between.
/// A prop that closed them would stand in the way that players take down the deck, and hold them there. Staggering the
/// pads does not clear them: they keep between the way along the piles and the porters' way under the factory, too
/// narrow a band to set a pad the largest vehicle's width off the line of its neighbours, and every stagger that
/// clears one of these ways sets a pad on another, as from machine 1's pad to the museum's.
bool StillCrosses(const Pad& from, const Pad& to) {
  static const std::set<std::pair<std::string, std::string>> kCrossing = {
      {"Stores/Store3/UpgradePad", "Stores/Store6/UpgradePad"},
      {"Stores/Store3/UpgradePad", "Stores/Store7/UpgradePad"},
      {"Stores/Store4/UpgradePad", "Stores/Store7/UpgradePad"},
      {"Machines/Site1/Collider/UpgradePad", "Stores/Store4/UpgradePad"},
      {"Machines/Site1/Collider/UpgradePad", "Stores/Store6/UpgradePad"},
      {"Machines/Site1/Collider/UpgradePad", "Stores/Store7/UpgradePad"},
      {"HandBookStore", "Stores/Store3/UpgradePad"},
      // Along the row of doors, once store 1 stands where the sale stall closed it: whatever closed it there stood in
      // the way from the bridge to the intake.
      {"BugStore", "PetrolStation"}};
  return kCrossing.contains({from.name, to.name}) || kCrossing.contains({to.name, from.name});
}

class StraightWays : public testing::TestWithParam<Deck> {};

TEST_P(StraightWays, FromEveryPadStraightToEveryOtherInSightNoThirdOpensAndNothingHolds) {
  const Deck deck = GetParam();
  TestGame game([&deck](TestGame&) { SaveDeck(deck); });
  Driver driver(game);
  driver.MeasureOpenDeck({-1, 0});
  const std::vector<Pad> pads = ShownPads();
  int strays = 0;
  int driven = 0;
  for (const Pad& from : pads) {
    for (const Pad& to : pads) {
      if (&from == &to || StillCrosses(from, to)) continue;
      const Vec2 start = engine::OnGround(TestGame::WhereItAnswers(*from.zone));
      const Vec2 end = engine::OnGround(TestGame::WhereItAnswers(*to.zone));
      driver.PutDown(start, end);
      if (!IsFreeWay(end)) continue;
      ++driven;
      strays += driver.Follow({end}, fmt::format("straight from {} to {}", from.name, to.name), to.zone);
      if (!TestGame::IsInPlay()) driver.ClosePanel();
    }
  }
  EXPECT_EQ(strays, 0);
  // Most ways are closed by what stands between the pads, but some are open on every deck.
  EXPECT_GE(driven, 2);
}

// Every island where production grows, with all that it offers bought, and the first island where an area is for
// sale, when its pad stands on the deck.
INSTANTIATE_TEST_SUITE_P(Decks, StraightWays,
                         testing::Values(Deck{1, 0, -1}, Deck{1, 0, 4}, Deck{2, 0, -1}, Deck{2, 1, -1}, Deck{2, 1, 4},
                                         Deck{3, 1, -1}, Deck{3, 1, 4}, Deck{3, 2, -1}, Deck{3, 2, 4}, Deck{4, 3, -1},
                                         Deck{4, 3, 4}, Deck{8, 5, -1}, Deck{8, 5, 4}));

/// One end of a way that a player takes by eye: a pad, where it answers, or a place on the deck.
struct End {
  const char* pad;
  Vec2 at;
};

/// A way that players were seen to take across the barge, in its own coordinates.
struct Way {
  const char* what;
  End from;
  End to;
  /// Hugging a wall, where only the walker fits.
  bool onFootOnly = false;
};

Vec2 OnDeck(const End& end) {
  if (end.pad != nullptr) return engine::OnGround(TestGame::WhereItAnswers(TestGame::At(end.pad)));
  return engine::OnGround(TestGame::At("Home").Position()) + end.at;
}

/// Drives each way straight, on foot and in the largest vehicle or in those given, on the deck that `save` lays out.
void DriveStraight(const std::function<void(int vehicle)>& save, const std::vector<Way>& ways,
                   std::initializer_list<int> vehicles = {-1, 4}) {
  for (const int vehicle : vehicles) {
    TestGame game([&save, vehicle](TestGame&) { save(vehicle); });
    Driver driver(game);
    driver.MeasureOpenDeck({-1, 0});
    for (const Way& way : ways) {
      if (way.onFootOnly && vehicle != -1) continue;
      const Vec2 from = OnDeck(way.from);
      const Vec2 to = OnDeck(way.to);
      driver.PutDown(from, to);
      const Node* destination = way.to.pad != nullptr ? &TestGame::At(way.to.pad) : nullptr;
      const std::string what = fmt::format("{} in vehicle {}", way.what, vehicle);
      EXPECT_EQ(driver.Follow({to}, what, destination), 0) << what;
      if (!TestGame::IsInPlay()) driver.ClosePanel();
    }
  }
}

constexpr const char* kWorkshop = "Trigger/PropertyStore";
constexpr const char* kGasStation = "Trigger/PetrolStation";
constexpr const char* kMuseum = "Trigger/HandBookStore";
constexpr const char* kFactory = "Trigger/ProcessingPlantStore";

TEST(StraightWays, AlongTheRowsOfBuildingsNothingHoldsAndNoOtherDoorOpens) {
  // West of the factory's chimney, where the way round the row turns north.
  const Vec2 byTheChimney{0.5f, -2.85f};
  // In front of the museum's door.
  const Vec2 pastTheFactory{2.3f, -2.88f};
  // Along the front of the factory and the museum, close enough for the largest vehicle to brush it.
  const float front = -2.77f;
  const std::vector<Way> ways = {
      {"east from the workshop to the gas station", {kWorkshop, {}}, {kGasStation, {}}},
      {"west from the gas station to the workshop", {kGasStation, {}}, {kWorkshop, {}}},
      {"west from the museum round the row", {kMuseum, {}}, {nullptr, byTheChimney}},
      {"east round the row to the museum", {nullptr, byTheChimney}, {kMuseum, {}}},
      {"west along the row", {nullptr, {2.7f, front}}, {nullptr, byTheChimney}},
      {"east along the row", {nullptr, {0.6f, front}}, {nullptr, pastTheFactory}},
      {"west along the row, brushing it", {nullptr, {2.7f, -2.665f}}, {nullptr, byTheChimney}, true},
  };
  for (const int island : {1, 3}) {
    DriveStraight([island](int vehicle) { SaveDeck({island, island == 1 ? 0 : 1, vehicle}); }, ways);
  }
}

TEST(StraightWays, NorthBesideTheChevronsThePlayerSlidesRoundTheFactory) {
  // Up beside the chevrons, which lead north past the factory's chimney, with production open.
  std::vector<Way> ways;
  for (const float x : {0.62f, 0.72f, 0.8f, 0.88f}) {
    ways.push_back({"north past the chimney", {nullptr, {x, -3.3f}}, {nullptr, {x, -1.25f}}});
  }
  // Closer, where the walker meets the planter at the factory's door and slides off it westwards, clear of the door.
  for (const float x : {0.95f, 1.f}) {
    ways.push_back({"north past the door's planter", {nullptr, {x, -3.3f}}, {nullptr, {x, -1.25f}}, true});
  }
  ways.push_back({"north-east past the chimney", {nullptr, {0.62f, -3.3f}}, {nullptr, {0.95f, -1.25f}}});
  DriveStraight([](int vehicle) { SaveDeck({8, 5, vehicle}); }, ways);
}

constexpr const char* kShop = "Trigger/BugStore";
constexpr const char* kSalePoint = "Trigger/RecycleStore";
constexpr const char* kIntake = "Home/MachineArea/Stores/Store1/IntakePad";

/// The ways that every trip ashore ends and starts with: off the bridge to where the load goes and back, between there
/// and the shop, and, once the sale stall no longer stands against the north rail, from the bridge to the shop, from
/// wherever along the rail a player turns down, and straight down past the shop's side.
std::vector<Way> UnloadingWays(const char* unloading, bool byTheStall) {
  // Where one who comes down the bridge has passed its railed foot.
  const Vec2 offTheBridge{0, -0.7f};
  std::vector<Way> ways = {
      {"off the bridge to unload", {nullptr, offTheBridge}, {unloading, {}}},
      {"from unloading back to the bridge", {unloading, {}}, {nullptr, offTheBridge}},
      {"from the shop to unload", {kShop, {}}, {unloading, {}}},
      {"from unloading to the shop", {unloading, {}}, {kShop, {}}},
  };
  if (byTheStall) return ways;
  ways.push_back({"off the bridge to the shop", {nullptr, offTheBridge}, {kShop, {}}});
  ways.push_back({"from the shop back to the bridge", {kShop, {}}, {nullptr, offTheBridge}});
  for (const float x : {-0.5f, -1.f, -1.5f}) {
    ways.push_back({"from the north rail to unload", {nullptr, {x, -0.8f}}, {unloading, {}}});
  }
  for (const float x : {-1.45f, -1.6f, -1.75f, -1.9f}) {
    ways.push_back({"south past the shop's side", {nullptr, {x, -0.8f}}, {nullptr, {x, -2.05f}}});
  }
  return ways;
}

TEST(StraightWays, BetweenTheBridgeTheShopAndWhereTheLoadGoesNothingHolds) {
  DriveStraight([](int vehicle) { SaveDeck({1, 0, vehicle}); }, UnloadingWays(kSalePoint, true));
  DriveStraight([](int vehicle) { SaveDeck({5, 3, vehicle}); }, UnloadingWays(kIntake, false));
}

constexpr const char* kPacker = "Home/MachineArea/Machines/Site2/Collider/UpgradePad";

TEST(StraightWays, ThroughProductionTheWaysPlayersTakeOpenNoOtherPanelAndNothingHolds) {
  // Along the front of the factory, past its door and the planters on either side.
  std::vector<Way> ways;
  for (const float z : {-2.8f, -2.85f, -2.9f}) {
    ways.push_back({"west past the factory's door", {nullptr, {2.2f, z}}, {nullptr, {0.6f, z}}});
    ways.push_back({"east past the factory's door", {nullptr, {0.6f, z}}, {nullptr, {2.2f, z}}});
  }
  // Out of the door every way but back into it.
  for (int degrees = 200; degrees <= 340; degrees += 20) {
    const float angle = glm::radians(static_cast<float>(degrees));
    const Vec2 out = Vec2(1.38f, -2.72f) + Vec2(std::cos(angle), std::sin(angle)) * 0.6f;
    ways.push_back({"out of the factory's door", {kFactory, {}}, {nullptr, out}});
  }
  const std::vector<Way> production = {
      {"from the intake to the packer's pad", {kIntake, {}}, {kPacker, {}}},
      {"from the packer's supply up to the intake", {nullptr, {-1.4f, -3.95f}}, {kIntake, {}}},
      {"from the belt's foot round the shipping store to the packer's pad", {nullptr, {-0.75f, -6.55f}}, {kPacker, {}}},
      {"east along the supply piles", {nullptr, {-1.4f, -3.95f}}, {nullptr, {1.f, -3.95f}}},
      {"west along the supply piles", {nullptr, {1.f, -3.95f}}, {nullptr, {-1.4f, -3.95f}}},
      {"north between the rail and the bagger", {nullptr, {-2.72f, -4.6f}}, {nullptr, {-2.72f, -2.4f}}, true},
      {"out of the gap between the supply piles", {nullptr, {-0.35f, -4.05f}}, {nullptr, {-0.35f, -3.3f}}},
      {"out of the gap between the supply piles to the east", {nullptr, {-0.35f, -4.05f}}, {nullptr, {0.7f, -3.9f}}},
      {"out of the gap between the supply piles to the west", {nullptr, {-0.35f, -4.05f}}, {nullptr, {-1.4f, -3.9f}}},
  };
  ways.insert(ways.end(), production.begin(), production.end());
  DriveStraight([](int vehicle) { SaveDeck({5, 3, vehicle}); }, ways, {-1, 0, 4});
}

TEST(StraightWays, TheGuideArrowPointsFromTheSalePointAlongAFreeWayOntoThePier) {
  for (const int vehicle : {-1, 4}) {
    TestGame game([vehicle](TestGame&) { PlayerData::SetTruckIndex(vehicle); });
    Driver driver(game);
    driver.MeasureOpenDeck({-1, 0});
    const Node& pier = TestGame::At("Trigger/NextLevelStore");
    const Vec2 sale = engine::OnGround(TestGame::WhereItAnswers(TestGame::At("Trigger/RecycleStore")));
    driver.PutDown(sale, engine::OnGround(pier.Position()));
    GameManager::Instance().GetArrowController().Guide(BeginnerGuidance::kNextLevel);
    game.Step();
    const Vec2 heading =
        engine::Normalized(engine::OnGround(GameManager::Instance().GetArrowController().GetNode().Forward()));
    IslandProgressController::SetEnableNext(true);
    // As a player goes who holds the stick the way the arrow points, until the pier takes over.
    const Vec2 far = engine::OnGround(TestGame::Player().Position()) + heading * 8.0f;
    EXPECT_TRUE(IsFreeWay(engine::OnGround(TestGame::WhereItAnswers(pier)))) << vehicle;
    // Any other pad that opened on the way fails it, as does missing the pier.
    driver.Follow({far}, fmt::format("vehicle {} along the arrow", vehicle), &pier);
  }
}

}  // namespace
}  // namespace game
