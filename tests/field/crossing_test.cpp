/*
 * Plays crossings between islands in a whole game and checks what becomes of load, money, plants,
 * buildings and the saved level. Crossing from island 2 to the first sells the load, while
 * crossing from the first to island 2 drops it unpaid. A function given to TestGame prepares the
 * saved level before the game starts.
 */
#include <gmock/gmock.h>

#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/render/mesh_renderer.h"
#include "field/plants/data_controller.h"
#include "field/player/player_controller.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;

TEST(Pier, LetsThePlayerDriveOnUntilTheTargetsAreMet) {
  TestGame game;
  game.DriveTo("Trigger/NextLevelStore");
  game.Wait(2s);
  EXPECT_TRUE(game.IsInPlay());
  EXPECT_FALSE(game.IsShown("DialogCanvas/DialogMaps"));
}

TEST(Crossing, DropsTheLoadAndArrivesAtAnIslandWherePlantsGrowBack) {
  TestGame game;
  game.CutPlants(20);
  game.DriveTo("Home/initPos");
  // Read after the drive, so that anything earned on the way does not count.
  const double dollars = game.Dollars();
  const float x = game.At("Home").Position().x;
  game.SailTo(2);
  EXPECT_FLOAT_EQ(game.At("Home").Position().x, x + 10);
  EXPECT_EQ(game.At("Trigger").Position(), game.At("Home").Position());
  EXPECT_TRUE(game.IsShown("Map/Island02"));
  EXPECT_EQ(game.Carried(), 0);
  EXPECT_EQ(game.Dollars(), dollars);
  EXPECT_FALSE(IslandProgressController::EnableNext());

  const int plants = game.StandingPlants();
  game.CutPlants(20);
  game.DriveTo("Home/initPos");
  ASSERT_LT(game.StandingPlants(), plants);
  game.Wait(131s);
  EXPECT_EQ(game.StandingPlants(), plants);
  game.SailTo(3);  // The pier works a second time.
}

TEST(Crossing, ToTheFirstIslandSellsTheLoadAndMakesRoomAgain) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(2); });
  game.CutPlants(50);
  const double dollars = game.Dollars();
  const int carried = game.Carried();
  game.SailTo(1);
  EXPECT_EQ(game.Carried(), 0);
  // At least, not exactly, since the trip itself may cut more plants, which pay and sell too.
  EXPECT_GE(game.Dollars() - dollars, carried * game.PriceOf("28a60c"));

  // The world now lies elsewhere than it will after a restart.
  game.CutPlants(10);
  const int standing = game.StandingPlants();
  game.Restart();
  EXPECT_EQ(game.StandingPlants(), standing);
  game.CutPlants(10);
}

TEST(Crossing, ARunThatEndsAtAnyMomentOfItGoesOnAtAWholeIsland) {
  // Each moment gets a fresh game that starts on island 3. The level must already be saved as 2 at
  // 0 ms, and whatever the crossing had reached, the restart has to show island 2 with no plant
  // missing and no load.
  for (const test::Time moment : {0ms, 1000ms, 2120ms, 2150ms, 4000ms}) {
    TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(3); });
    game.CutPlants(10);
    game.OpenMap();
    SingleMapController::GoToLevel(2);
    game.Wait(moment);
    game.Restart();
    EXPECT_EQ(ArchiveSystem::CurrentLevel(), 2);
    EXPECT_EQ(game.StandingPlants(), DataController::Instance().AllTreeNum()) << moment.count();
    EXPECT_EQ(game.Carried(), 0);
  }
}

TEST(Crossing, AnObjectThatIsSwappedOutOnTheWayCanMoveWhenItIsNextUsed) {
  TestGame game;
  game.OpenMap();
  SingleMapController::GoToLevel(2);
  game.Wait(3s);
  // The player object is exchanged while the crossing runs, so the one put away does not see its
  // end. Exchanging it again later and driving is the check.
  CustomEventManager::DispatchEvent(CustomEventNames::BoughtProps, {-1, 1});
  game.WaitUntil(TestGame::IsInPlay);
  game.DriveTo("Trigger/EnterOrLeaveTriger");
  CustomEventManager::DispatchEvent(CustomEventNames::BoughtProps, {-1, -1});
  game.DriveTo("Home/initPos");
}

TEST(Crossing, RevealsTheMuseumAndTheGasStationOnTheirIslands) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(3); });
  const auto isGrey = [](const std::string& building) {
    return TestGame::At("Home/Scene/base2/" + building).Require<engine::MeshRenderer>().GetMaterial()->grey > 0;
  };
  EXPECT_TRUE(isGrey("Museum"));
  game.SailTo(4);
  EXPECT_FALSE(isGrey("Museum"));
  EXPECT_TRUE(isGrey("GasStation"));
  game.SailTo(6);
  // Restarting shows that the colour follows from the saved level and not just from arriving.
  game.Restart();
  EXPECT_FALSE(isGrey("Museum") || isGrey("GasStation"));
}

}  // namespace
}  // namespace game
