/*
 * Plays the harvest in a whole game: cutting, stacking, selling, saving and regrowing plants. Many
 * tests compare counts that must agree, namely the plants standing, the pieces carried, those on
 * the stack and those lying on the ground. A piece in the air is already carried but not yet
 * stacked, so the stack catches up only after a wait or a restart. Several save tests take a
 * Harvest snapshot, end the game in some way, launch it again and expect the same snapshot.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/currency_system.h"
#include "core/economy/value_system.h"
#include "core/framework/game_static_config.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "engine/storage/save_store.h"
#include "field/plants/create_map_controller.h"
#include "field/plants/data_controller.h"
#include "field/player/player_controller.h"
#include "field/player/seed_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"
#include "field/world/pooled_effects.h"
#include "interface/hud/toast_controller.h"
#include "machine_area/machine_area_manager.h"
#include "support/faulty_disk.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Vec3;

using test::TestGame;
using testing::Contains;

/// What a restart has to bring back.
struct Harvest {
  // Takes the counts and the state of every record in list order, so two snapshots are equal only
  // if the restored list has the same order too.
  static Harvest Now() {
    Harvest harvest{.carried = TestGame::Carried(), .standing = TestGame::StandingPlants()};
    for (const TreeRecord& plant : DataController::Instance().GetTreeDataList())
      harvest.states.push_back(plant->treeState);
    return harvest;
  }
  bool operator==(const Harvest&) const = default;

  int carried = 0;
  int standing = 0;
  std::vector<TreeState> states;
};

int LyingPieces() {
  return static_cast<int>(std::ranges::count_if(TestGame::At("Parent/Seed").Children(), &engine::Node::IsActive));
}

// Lags behind Carried while pieces are still flying to the carrier.
int Stacked() { return GameManager::Player().StackSize(); }

TEST(Cutting, PaysAndStacksUntilTheCarrierIsFullAndThenLeavesPiecesLying) {
  TestGame game;
  const int plants = game.StandingPlants();
  EXPECT_TRUE(game.IsShown("GuideArrow/Model"));
  game.CutPlants(40);
  EXPECT_FALSE(game.IsShown("GuideArrow/Model"));
  EXPECT_EQ(game.Carried(), plants - game.StandingPlants());
  EXPECT_EQ(Stacked(), game.Carried());
  EXPECT_EQ(game.Dollars(), game.Carried());
  EXPECT_THAT(game.host.speaker.Audible(), Contains("Idle"));
  game.Steer({0, 1}, 1s);
  EXPECT_THAT(game.host.speaker.Audible(), Contains("CutWeed"));

  // A reference to the running count, taken before the carrier fills up, so that the check below
  // sees whether the event came just once although cutting goes on.
  const int& full = game.Count(CustomEventNames::FirstSellSeed);
  game.CutPlants(300);
  EXPECT_EQ(game.Carried(), 300);
  EXPECT_EQ(Stacked(), 300);
  EXPECT_EQ(full, 1);
  EXPECT_TRUE(game.IsShown("GuideArrow/Model")) << "it now points at the sale point";
  EXPECT_EQ(LyingPieces(), plants - game.StandingPlants() - 300);
  EXPECT_EQ(game.Dollars(), plants - game.StandingPlants()) << "a cut pays even without room";

  const int lying = LyingPieces();
  BoosterSystem::Add(BoosterType::InfinityCapacity);
  game.Wait(1s);
  EXPECT_GT(game.Carried(), 300) << "those within reach are picked up";
  EXPECT_GT(LyingPieces(), 0) << "the others are not";
  // Nothing is lost or doubled: pieces only move from the ground to the carrier.
  EXPECT_EQ(game.Carried() + LyingPieces(), 300 + lying);
}

TEST(Steering, GoesWhereTheFingerPointsAndNotAtAllFromATouchOnAButton) {
  TestGame game;
  const Vec3 start = game.Player().Position();
  game.Press(game.host.screen.size * 0.5f);
  game.Wait(1s);
  game.Release();
  EXPECT_EQ(game.Player().Position(), start) << "a finger that stays where it went down";

  game.Press(game.host.screen.size - engine::Vec2(45));
  // The touch began on a button, so it belongs to the interface to its end, even once the finger
  // is in the middle of the screen.
  game.MoveTo(game.host.screen.size * 0.5f);
  game.Wait(1s);
  EXPECT_EQ(GameManager::Instance().gameState, GameState::TOUCHUI);
  game.Release();
  EXPECT_EQ(game.Player().Position(), start);

  game.Steer({0, 1}, 1s);
  EXPECT_NEAR(game.Player().Position().z - start.z, 0.55 * ValueSystem::HumanSpeedScale(), 0.02);
  EXPECT_FALSE(game.IsShown("RockerCanvas/Base"));
}

TEST(SalePoint, LoadSurvivesARestartAndSellsOnce) {
  TestGame game;
  game.CutPlants(40);
  const Harvest harvest = Harvest::Now();
  game.Restart();
  ASSERT_EQ(Harvest::Now(), harvest);
  EXPECT_EQ(Stacked(), harvest.carried);

  const double before = game.Dollars();
  game.DriveTo("Trigger/RecycleStore");
  game.Wait(3s);
  EXPECT_EQ(game.Carried(), 0);
  // Exact, so the way to the sale point must not cut a single plant.
  EXPECT_EQ(game.Dollars() - before, harvest.carried * game.PriceOf("28a60c"));
  EXPECT_EQ(PlayerData::MachineAreaData().CollectedWeedItemAmount[WeedType::NormalItem], harvest.carried);
  game.Restart();
  EXPECT_EQ(game.Carried(), 0);
  EXPECT_EQ(game.StandingPlants(), harvest.standing);
}

TEST(FieldSave, KeepsPiecesThatAreInTheAir) {
  TestGame game;
  game.CutPlants(5);
  game.Steer({0, 1}, 1s);
  const Harvest harvest = Harvest::Now();
  // Without a piece in the air the test would prove nothing.
  ASSERT_LT(Stacked(), harvest.carried);
  game.Restart();
  EXPECT_EQ(Harvest::Now(), harvest);
  EXPECT_EQ(Stacked(), harvest.carried);
}

TEST(FieldSave, IsNotOverwrittenByARunThatEndsWhileItLoads) {
  TestGame game;
  game.CutPlants(20);
  const Harvest harvest = Harvest::Now();
  game.Quit();
  for (int steps = 0; steps < 24; ++steps) {
    // The base class's Launch is called by name and the scene loaded by hand, so that the run can
    // be ended after 0 to 23 steps, in the middle of loading.
    game.TestApp::Launch();
    engine::LoadScene("Main");
    game.Step(steps);
    game.Quit();
  }
  game.Launch();
  EXPECT_EQ(Harvest::Now(), harvest);
  EXPECT_TRUE(DataController::Instance().CheckGuidanceDic("CutTree"));
}

TEST(FieldSave, AppliesOnlyToItsOwnIslandAndIgnoresPlantsThatAreNotThere) {
  for (const int savedIsland : {1, 2, 3}) {
    TestGame game([savedIsland](TestGame&) {
      ArchiveSystem::SetCurrentLevel(2);
      const auto carried = [](int index) {
        return TreeData{.treeIndex = index, .colorStr = "none", .treeState = TreeState::NoSell};
      };
      auto& file = engine::Slot<engine::SaveStore>().Open(InGameArchiveSystem::GameDataFile);
      // Island 2 is current, so only the file saved for island 2 counts. Of its entries, place 0
      // is carried and place 1 lies cut, which leaves two plants fewer; the indices -1 and 99999
      // belong to no plant and are ignored.
      file.Save(InGameArchiveSystem::GameDataKey,
                StuGameDataLocal{.currentLevel = savedIsland,
                                 .treeStates = {TreeState::NoSell, TreeState::CutNoFly},
                                 .CollectWeedList = {carried(0), carried(-1), carried(99999)},
                                 .BeCutTreeList = {carried(99999)}});
    });
    const bool isOwn = savedIsland == 2;
    game.Wait(11s);
    EXPECT_EQ(game.Carried(), isOwn ? 1 : 0);
    EXPECT_EQ(LyingPieces(), isOwn ? 1 : 0);
    EXPECT_EQ(game.StandingPlants(), DataController::Instance().AllTreeNum() - (isOwn ? 2 : 0));
  }
}

/// Starts again on a field that was put in the save folder by hand, as an edit or a fault could leave it.
void RelaunchOnField(TestGame& game, const StuGameDataLocal& field) {
  // The game has to end first, or it could write its own field over this one. The stream is a
  // temporary that closes at the end of its statement, so the file is complete before the launch.
  game.Kill();
  std::ofstream(game.host.saveFolder / InGameArchiveSystem::GameDataFile, std::ios::trunc)
      << R"({"values":{"GameDataJson":)" << engine::ToJson(field) << "}}";
  game.Launch();
}

TreeData Carried(int index, TreeState state = TreeState::NoSell) {
  return {.treeIndex = index, .colorStr = "28a60c", .treeState = state};
}

// A few impossible entries cost those entries only, and not the field with the load that the player carries.
TEST(FieldSave, DropsOnlyImpossibleEntries) {
  TestGame game;
  const auto impossible = static_cast<TreeState>(9);
  TreeData odd = Carried(2);
  odd.colorStr = "nocolor";  // The layout has the colour of each place.
  RelaunchOnField(game, {.currentLevel = 1,
                         .treeStates = {TreeState::NoSell, TreeState::NoSell, TreeState::NoSell, impossible,
                                        static_cast<TreeState>(-1)},
                         .CollectWeedList = {Carried(0), Carried(1), odd, Carried(1'000'000), Carried(3, impossible)},
                         .BeCutTreeList = {Carried(-1, TreeState::Sell)}});
  // The five are the two states that do not exist, the piece with an index beyond the layout, the
  // piece with state 9 and the cut plant with index -1. The piece with the unknown colour is not
  // among them, which makes three carried with places 0 and 1.
  EXPECT_THAT(game.host.TakeLog(engine::LogLevel::Alert),
              Contains(testing::HasSubstr("The saved field held 5 impossible entries")));
  EXPECT_EQ(game.Carried(), 3);
  EXPECT_EQ(Stacked(), 3);
  EXPECT_EQ(game.StandingPlants(), DataController::Instance().AllTreeNum() - 3);
}

// Under the booster that lifts the capacity the carrier may gather the whole island, and keeps it after, but no more.
TEST(FieldSave, KeepsNoLargerLoadThanTheCarrierCouldHaveGathered) {
  TestGame game;
  const int places = DataController::Instance().AllTreeNum();
  StuGameDataLocal field{.currentLevel = 1, .treeStates = std::vector(places, TreeState::NoSell)};
  // The indices wrap round, so the first 500 places come up twice, and keeping one piece for each
  // plant has to drop 500.
  for (int count = 0; count < places + 500; ++count) field.CollectWeedList.push_back(Carried(count % places));
  RelaunchOnField(game, field);
  EXPECT_THAT(
      game.host.TakeLog(engine::LogLevel::Alert),
      Contains(testing::AllOf(testing::HasSubstr(fmt::format("{} pieces is more than the carrier", places + 500)),
                              testing::HasSubstr(fmt::format("{} are kept, one for each plant", places)))));
  EXPECT_EQ(game.Carried(), places);
  // The cut-down load is what gets saved, so the next start has nothing to report.
  game.Restart();
  EXPECT_EQ(game.Carried(), places);
  EXPECT_TRUE(game.host.TakeLog(engine::LogLevel::Alert).empty());

  // Exactly one piece for each plant is the largest load that passes without an alert.
  field.CollectWeedList.resize(places);
  RelaunchOnField(game, field);
  EXPECT_EQ(game.Carried(), places);
  EXPECT_TRUE(game.host.TakeLog(engine::LogLevel::Alert).empty());
}

TEST(FieldSave, AFailedWriteIsReportedAndMadeUpFor) {
  // Declared before the game, so that it outlives the game that uses it.
  test::FaultyDisk disk;
  TestGame game([&disk](TestGame& fresh) { fresh.host.disk = &disk; });
  game.CutPlants(10);
  // Earlier writes must be through before the disk fails, so that the failure meets the one asked
  // for below.
  engine::Slot<engine::SaveStore>().Wait();
  disk.Fail();
  ArchiveSystem::SyncStorage();
  engine::Slot<engine::SaveStore>().Wait();
  disk.Heal();
  EXPECT_FALSE(game.host.TakeLog(engine::LogLevel::Alert).empty());

  const Harvest harvest = Harvest::Now();
  // Nothing here asks for another write, so the failed one has to be made up for unasked in this
  // time.
  game.Wait(10s);
  game.Kill();
  game.Launch();
  EXPECT_EQ(Harvest::Now(), harvest);
}

// The shape of the older save: Describe binds the file's keys to the members, so the keys and not
// the member names must match what the game reads.
struct OldField {
  static void Describe(engine::Fields<OldField>& fields) {
    fields("treeDataList", &OldField::plants)("collectTreeLists", &OldField::collected);
  }
  std::vector<TreeData> plants;
  std::vector<TreeData> collected;
};

// Production is told the old field's colours, as it is told a laid-out one's.
TEST(FieldSave, AnOldFileIsUsedOnce) {
  TestGame game([](TestGame&) {
    const std::string blue(WeedColorConfig::Blue);
    const TreeData carried{1, {10, 0, 3}, blue, TreeState::NoSell};
    auto& file = engine::Slot<engine::SaveStore>().Open(CreateMapController::kLegacyFile);
    // Two plants, the second also in the list of collected ones: one stands and one is carried.
    // After the restart the laid-out field is back, since the old file counts only the first time.
    file.Save(CreateMapController::kLegacyFile, OldField{{{0, {10, 0, 2}, blue}, carried}, {carried}});
    file.Sync();
  });
  EXPECT_EQ(game.StandingPlants(), 1);
  EXPECT_EQ(game.Carried(), 1);
  EXPECT_EQ(MachineAreaManager::Instance()->GetCurrentLevelSmallestPriceItemColorID(), WeedColorConfig::Blue);
  game.Restart();
  EXPECT_GT(game.StandingPlants(), 1000);
}

TEST(Regrowth, LeavesCarriedAndLyingPiecesAloneAndDoublesNothing) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(2); });
  const int plants = game.StandingPlants();
  game.CutPlants(330);
  game.DriveTo("Home/initPos");
  const int lying = LyingPieces();
  ASSERT_GT(lying, 0);

  game.Restart(130s);
  game.Wait(11s);
  // The second round shows that the regrown field is saved as it stands and is not added to once
  // more.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(game.StandingPlants(), plants);
    EXPECT_EQ(game.Carried(), 300);
    EXPECT_EQ(LyingPieces(), lying);
    game.Restart();
  }

  CurrencySystem::SaleAllWeed(true);
  game.CutPlants(30);  // The same places again, so now several records share an index.
  const Harvest harvest = Harvest::Now();
  game.Restart();
  EXPECT_EQ(Harvest::Now(), harvest);
  EXPECT_EQ(Stacked(), harvest.carried);
}

TEST(Regrowth, DoesNotHappenOnTheFirstIsland) {
  TestGame game;
  game.CutPlants(10);
  const int standing = game.StandingPlants();
  game.Restart(1h);
  game.Wait(11s);
  EXPECT_EQ(game.StandingPlants(), standing);
}

TEST(Pieces, OneThatIsUnloadedInMidFlightIsCountedOnce) {
  TestGame game;
  game.CutPlants(5);
  game.Steer({0, 1}, 700ms);
  auto& data = DataController::Instance();
  // Waits for the moment when the stack holds a piece that the data does not yet count as
  // collected.
  game.WaitUntil([&] { return Stacked() > data.CollectTreeNum(); });
  const int before = game.Carried();
  const auto layer = GameManager::Player().UnloadLayer(100);
  for (const auto piece : layer) piece->StoreSeed({}, {});
  game.Wait(2s);
  EXPECT_EQ(game.Carried(), before - std::ssize(layer));
  EXPECT_EQ(Stacked(), game.Carried());
  // Every piece, unloaded or not, ends up counted as collected once, and only those not unloaded
  // count as unsold.
  EXPECT_EQ(data.CollectTreeNum(), before);
  EXPECT_EQ(data.CollectTreeNoSell(), game.Carried());
}

TEST(Pools, AnEffectThatWasTakenBackIsNotReturnedAgainWhileInUse) {
  TestGame game;
  engine::Node& effect = GameManager::Pools().CreateObject(AssetPath::ChangeEffect, {});
  game.Wait(600ms);
  GameManager::Pools().RecycleAll();
  ASSERT_EQ(&GameManager::Pools().CreateObject(AssetPath::ChangeEffect, {}), &effect);
  game.Wait(600ms);
  // It is now 1200 ms after the first use but 600 after the second, so a return still pending from
  // the first use would show here.
  EXPECT_TRUE(effect.IsActive());
  game.Wait(600ms);
  EXPECT_FALSE(effect.IsActive());
}

TEST(PlayerObjects, EachTakesOverTheLoadWithWhatIsStillInTheAirAndCuts) {
  TestGame game;
  ArchiveSystem::SetMaxCapacity(true);
  EXPECT_GT(DataController::Instance().GetMaxVolume_Value(), 5000) << "the grant holds at once";
  game.CutPlants(5);
  std::vector<int> vehicles;
  for (const ShopItem& item : BaseBuildConfig::Instance().ShopItems) {
    if (item.ResType == ResType::Truck) vehicles.push_back(item.ResID);
  }
  // On foot comes last, so that the change from a vehicle back to walking is covered too.
  vehicles.push_back(PlayerData::kNone);
  for (const int vehicle : vehicles) {
    game.CutPlants(5);
    game.Steer(engine::Vec2(game.Player().Forward().x, game.Player().Forward().z), 500ms);
    PlayerData::SetTruckIndex(vehicle);
    CustomEventManager::DispatchEvent(CustomEventNames::BoughtProps, {vehicle, 2});
    game.Wait(1500ms);
    EXPECT_EQ(game.Player().name, GameManager::PlayerName(vehicle, 2))
        << "each vehicle of the shop needs a line in Home.prefab.yaml";
    EXPECT_EQ(Stacked(), game.Carried()) << vehicle;
    // Counting the pieces below the new object shows that they really hang on it and were not left
    // on the old one.
    EXPECT_EQ(std::ssize(game.Player().GetAllBelow<SeedController>()), game.Carried()) << vehicle;
  }
}

TEST(PlayerObjects, StackRowByRowAndLayerByLayer) {
  TestGame game([](TestGame&) { PlayerData::SetTruckIndex(2); });
  const CarData& layout = GameManager::Player().GetCarData();
  // Slots are 0.07 apart, five to a row and five rows to a layer: slot 4 ends the first row at 4 *
  // 0.07 = 0.28, slot 5 starts the next one behind, slot 24 ends the layer and slot 25 lies 0.1
  // above slot 0.
  const std::pair<int, Vec3> places[] = {
      {4, {0.28f, 0, 0}}, {5, {0, 0, -0.07f}}, {24, {0.28f, 0, -0.28f}}, {25, {0, 0.1f, 0}}};
  for (const auto& [below, offset] : places) {
    EXPECT_LT(glm::distance(layout.SlotPosition(below) - layout.SlotPosition(0), offset), 1e-5) << below;
  }
}

TEST(Islands, EachHasItsOwnFieldAndTheOneAfterTheLastIsTheFirstAgain) {
  TestGame game;
  const int first = game.StandingPlants();
  // Runs one past the last island, whose field must have as many plants as the first.
  for (int island = 2; island <= GameStaticConfig::IslandCount + 1; ++island) {
    ArchiveSystem::SetCurrentLevel(island);
    GameManager::Pools().RecycleAll();
    game.Await(GameManager::Instance().ResetGame({}, false));
    game.Wait(3100ms);
    EXPECT_THAT(game.StandingPlants(), testing::AllOf(testing::Ge(1200), testing::Le(3400))) << island;
  }
  EXPECT_EQ(game.StandingPlants(), first);
}

TEST(Counters, ReplacedAnimationsDoNotPileUp) {
  TestGame game;
  game.Wait(3s);
  const int before = engine::tween::LiveCount();
  for (int i = 0; i < 100; ++i) {
    CurrencySystem::ObtainDollar(1, false, false);
    ToastController::OnShow("Again", false);
  }
  game.Wait(3s);
  EXPECT_EQ(engine::tween::LiveCount(), before);
  EXPECT_EQ(game.TextAt("UICanvas/UIHome/Top/Dollars"), "100");
}

}  // namespace
}  // namespace game
