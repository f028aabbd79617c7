#include <gmock/gmock.h>

#include "core/config/in_game_static_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/income_gain_system.h"
#include "core/framework/game_static_config.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/design_space.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_arouse.h"
#include "interface/hud/booster_model_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "support/on_screen.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;

const std::string kHome = "UICanvas/UIHome/";
const std::string kBooster = "DialogCanvas/DialogBooster";

engine::Ref<engine::Node> DropPickup(TestGame& game, engine::Vec3 offset, BoosterType type = BoosterType::DoubleGain) {
  engine::Node& pickup = engine::Instantiate(*game.Await(BoosterSystem::GetBoosterPickup(type)));
  pickup.SetPosition(game.Player().Position() + offset);
  pickup.Require<BoosterModelController>().Show();
  game.Wait(1s);
  return &pickup;
}

TEST(Targets, TheFirstIslandFromTheFirstCutToTheSecondByTouch) {
  TestGame game;
  game.CutPlants(105);
  game.DriveTo("Home/initPos");
  const int carried = game.Carried();
  const double expected = game.Dollars() + carried * game.PriceOf("28a60c") +
                          static_cast<double>(InGameStaticConfig::instance().twoStarsReward.at(1));
  game.DriveTo("Trigger/RecycleStore");
  game.Wait(14s);  // The sale, and the bar of the reward for the stars.
  EXPECT_EQ(game.TextAt(kHome + "Top/Targets/Main"), fmt::format("{}/103", carried));
  EXPECT_TRUE(game.IsShown(kHome + "Top/Targets/Main/Icon/Done")) << "the count goes on past the target, ticked";
  EXPECT_EQ(game.Dollars(), expected);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 2);
  EXPECT_TRUE(game.IsShown("Trigger/NextLevelStore/Effect"));

  game.Restart();
  game.Wait(11s);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 2) << "the stars are paid once";
  game.DriveTo("Trigger/NextLevelStore");
  game.Wait(1500ms);
  game.Tap("DialogCanvas/DialogMaps/Panel/Chart/Content/First/2/Island/Next/Go");
  game.WaitUntil(TestGame::IsInPlay);
  EXPECT_EQ(game.TextAt(kHome + "Top/Targets/Main"), "0/20");
  EXPECT_FALSE(game.IsShown(kHome + "Top/Targets/Main/Icon/Done"));
  EXPECT_THAT(game.host.sdk.Texts("gameLogEvent"), testing::IsSupersetOf({"custom_level_2", "custom_passlevel_count"}));
  EXPECT_EQ(game.host.sdk.Texts("gameShowInterstitialAd").size(), 1);
}

TEST(Targets, TheStarsArePaidOnceWheneverTheGameIsClosed) {
  for (const test::Time moment : {500ms, 3000ms, 13000ms}) {  // In flight, on offer, paid.
    TestGame game;
    game.dismissWelcome = false;
    while (!IslandProgressController::EnableNext()) PlayerData::MachineAreaData().AddWeedItem("28a60c");
    game.Wait(moment);
    game.Restart();
    game.Wait(11s);
    EXPECT_EQ(game.Dollars(), InGameStaticConfig::instance().twoStarsReward.at(1)) << moment.count();
    EXPECT_EQ(ArchiveSystem::DiamondAmount(), 2) << moment.count();
  }
}

TEST(Targets, TheStarWidgetPaysTheLastRowOnTheLastIslandOfEachRound) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(2 * GameStaticConfig::IslandCount); });
  game.LoadYaml(
      "[{name: Star, ProgressStarController: {star: On, rewardIcons: [A, A, A]}, children: [{name: On}, {name: A}]}]");
  auto& star = game.At("Star").Require<ProgressStarController>();
  star.SetRewardIcon(1);
  star.GetReward(true);
  game.Wait(3s);
  EXPECT_EQ(game.Dollars(), InGameStaticConfig::instance().twoStarsReward.at(GameStaticConfig::IslandCount));
}

TEST(StartView, ShowsTheLockedPlotsWholeAndClearOfTheDragHint) {
  for (const engine::Vec2& size : {engine::Vec2(540, 960), engine::Vec2(720, 960), engine::Vec2(540, 1170)}) {
    TestGame game([size](TestGame& fresh) { fresh.host.screen = {size}; });
    game.Wait(1s);
    const std::string hint = kHome + "Bottom/Hint/";
    ASSERT_TRUE(game.IsShown(hint + "Text"));
    int whole = 0;
    for (int site = 2; site <= 5; ++site) {
      const engine::Rect label =
          test::OnScreen(game.At(fmt::format("Home/MachineArea/Machines/Site{}/LockedLabel", site)));
      // One that lies off to the side is the world running on past the edge.
      if (label.Center().x < 0 || label.Center().x > size.x) continue;
      ++whole;
      EXPECT_TRUE(label.min.y >= 0 && label.max.y <= size.y) << size.x << "x" << size.y << " site " << site;
      for (const std::string part : {"Track", "Hand", "Text"}) {
        EXPECT_FALSE(test::Overlap(label, test::OnScreenInterface(game.At(hint + part))))
            << size.x << "x" << size.y << " site " << site << " and " << part;
      }
    }
    EXPECT_GE(whole, 2) << size.x << "x" << size.y;
  }
}

TEST(StartView, TheDragHintKeepsClearOfThePadsOnEveryArrival) {
  // An island later on, where the hint comes back over a deck full of machines and their pads.
  constexpr int kIsland = 5;
  constexpr int kAreasOpen = 3;
  for (const engine::Vec2& size : {engine::Vec2(540, 960), engine::Vec2(720, 960), engine::Vec2(540, 1170)}) {
    TestGame game([size](TestGame& fresh) {
      fresh.host.screen = {size};
      test::SaveAreas(kIsland, kAreasOpen);
    });
    game.Wait(1s);
    const std::string hint = kHome + "Bottom/Hint/";
    ASSERT_TRUE(game.IsShown(hint + "Text")) << size.x << "x" << size.y;
    std::vector<std::pair<std::string, engine::Rect>> markings;
    engine::Slot<engine::Scene>().FindActive([&](engine::Node& node) {
      const auto* floor = node.Get<engine::MeshRenderer>();
      if (node.name != "Marking" || floor == nullptr || !floor->IsLive()) return false;
      const engine::Bounds bounds = floor->Bounds();
      engine::Rect seen{test::OnScreen(bounds.min), test::OnScreen(bounds.min)};
      for (const engine::Vec3& corner :
           {bounds.max, engine::Vec3(bounds.min.x, 0, bounds.max.z), engine::Vec3(bounds.max.x, 0, bounds.min.z)}) {
        const engine::Vec2 point = test::OnScreen(engine::Vec3(corner.x, bounds.min.y, corner.z));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
      }
      markings.emplace_back(node.Parent()->Path(), seen);
      return false;
    });
    EXPECT_GT(markings.size(), 8U) << size.x << "x" << size.y;
    for (const std::string part : {"Track", "Hand", "Text"}) {
      const engine::Rect covered = test::OnScreenInterface(game.At(hint + part));
      for (const auto& [pad, marking] : markings) {
        EXPECT_FALSE(test::Overlap(marking, covered)) << size.x << "x" << size.y << " " << part << " and " << pad;
      }
    }
  }
}

TEST(StartView, TheDragHintGivesWayToAPromptInWindowsOfEveryShape) {
  for (const engine::Vec2& size : {engine::Vec2(540, 960), engine::Vec2(720, 960), engine::Vec2(540, 1170)}) {
    TestGame game([size](TestGame& fresh) { fresh.host.screen = {size}; });
    const std::string hint = kHome + "Bottom/Hint/";
    const std::string prompt = "DialogCanvas/DialogLockTip/Panel";
    InGameArouse::ArouseLockTip("Gas Station", "6");
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown(prompt)) << size.x << "x" << size.y;
    for (const std::string part : {"Track", "Hand", "Text"}) {
      if (!game.IsShown(hint + part)) continue;
      for (const std::string& cover : {prompt, prompt + "/Title"}) {
        EXPECT_FALSE(
            test::Overlap(test::OnScreenInterface(game.At(cover)), test::OnScreenInterface(game.At(hint + part))))
            << size.x << "x" << size.y << " " << part << " and " << cover;
      }
    }
    InGameArouse::LeaveLockTip();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown(hint + "Text")) << size.x << "x" << size.y;
  }
}

TEST(BoosterButtons, WorkOnTheIslandOnlyAndComeBackAfterTheirTime) {
  TestGame game([](TestGame&) { ArchiveSystem::AddBoosterFreeTime(BoosterType::LargerBlade, 1); });
  const std::string blade = kHome + "Boosters/LargerBlade";
  EXPECT_ANY_THROW(game.Tap(blade + "/Button"));
  game.CutPlants(1);
  game.Tap(blade + "/Button");
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::LargerBlade));
  EXPECT_EQ(ArchiveSystem::GetBoosterFreeTimeAmount(BoosterType::LargerBlade), 0);
  game.Tap(kHome + "Boosters/DoubleGain/Button");
  game.Wait(1s);
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::DoubleGain));
  EXPECT_EQ(game.host.sdk.Texts("gameShowRewardVideoAd").size(), 1);

  game.Wait(121s);
  EXPECT_FALSE(BoosterSystem::IsActive(BoosterType::LargerBlade) || game.IsShown(blade));
  game.Wait(46s);
  game.Tap(blade + "/Button");
  game.Wait(1s);
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::LargerBlade));
}

TEST(BoosterButtons, OneThatIsOfferedWhileTheColumnSlidesInCanBeUsed) {
  TestGame game;
  ArchiveSystem::SetBoosterRandomInGame({});
  CustomEventManager::DispatchEvent(CustomEventNames::OnEnterIsland);
  game.Step(2);
  ArchiveSystem::SetBoosterRandomInGame({BoosterType::DoubleGain});
  game.Wait(1s);
  game.Tap(kHome + "Boosters/DoubleGain/Button");
  game.Wait(1s);
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::DoubleGain));
}

TEST(BoosterButtons, OneThatRunsOutDuringLoadingEndsOnce) {
  const int* timeOuts = nullptr;
  TestGame game([&timeOuts](TestGame& fresh) {
    ArchiveSystem::SetBoostersInGame({{BoosterType::InfinityCapacity, engine::DateTime::Now() + 400ms}});
    timeOuts = &fresh.Count(CustomEventNames::OnBoosterTimeOut);
  });
  game.Wait(5s);
  EXPECT_EQ(*timeOuts, 1);
  EXPECT_EQ(game.TextAt(kHome + "Top/Capacity/Normal"), "0<color=#00FF7F>/300</color>");
}

TEST(Pickups, AreFreeOnceThenCostDiamondsAndAreLeftByDrivingAway) {
  TestGame game;
  engine::Ref<engine::Node> pickup = DropPickup(game, {});
  game.Tap(kBooster + "/Panel/Free");
  game.Wait(1s);
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::DoubleGain));
  EXPECT_FALSE(pickup);

  pickup = DropPickup(game, {});
  ArchiveSystem::SetDiamondAmount(9);
  game.Tap(kBooster + "/Panel/Diamonds");
  game.Wait(30s);
  EXPECT_TRUE(game.IsShown(kBooster) && pickup) << "it waits while the player stands in it";
  game.Steer({0, 1}, 1500ms);
  game.Wait(20s);
  EXPECT_FALSE(game.IsShown(kBooster) || DialogsManager::BoosterDialogShow() || pickup);

  DropPickup(game, {});
  ArchiveSystem::SetDiamondAmount(10);
  game.Tap(kBooster + "/Panel/Diamonds");
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 0);
}

TEST(Pickups, ThePromptWaitsUnderTheSettingsAndCanBeTakenOnceTheyClose) {
  TestGame game;
  DropPickup(game, {});
  game.Tap(kHome + "Top/Settings");
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(kBooster + "/Panel"));
  game.Tap("DialogCanvas/DialogSetting/Panel/CloseBtn");
  game.Tap(kBooster + "/Panel/Free");
  EXPECT_TRUE(BoosterSystem::IsActive(BoosterType::DoubleGain));
}

TEST(Pickups, TheTimeThatOneAddsToARunningBoosterShowsAtThePressAndStays) {
  for (const BoosterType type : BoosterSystem::ListBoosterTypes()) {
    const std::string name(engine::NameOf(type));
    TestGame game;
    game.CutPlants(1);
    BoosterSystem::Add(type);
    game.Wait(29500ms);  // Half-way between two ticks of the countdown.
    DropPickup(game, {}, type);
    const std::string counter = kHome + "Boosters/" + name + "/Button/Counter";
    ASSERT_EQ(game.TextAt(counter), "00:01:29") << name;
    game.Tap(kBooster + "/Panel/Free");
    EXPECT_EQ(game.TextAt(counter), "00:03:29") << name;
    game.Wait(2s);
    EXPECT_EQ(game.TextAt(counter), "00:03:27") << name;
    // As long again as a pick-up lasts: nothing more is added when its life would have run out.
    game.Wait(20s);
    EXPECT_EQ(game.TextAt(counter), "00:03:07") << name;
    EXPECT_EQ(std::ranges::count(ArchiveSystem::BoosterFreeObtained(), type), 1) << name;
  }
}

TEST(Pickups, ADragThatStartsOnThePromptSteersAwayFromIt) {
  TestGame game;
  const engine::Ref<engine::Node> pickup = DropPickup(game, {});
  ASSERT_TRUE(game.IsShown(kBooster));
  const engine::Vec3 before = game.Player().Position();
  // On the offer's words, where a thumb resting at the foot of the screen lands.
  const engine::Vec2 words = engine::DesignToScreen(engine::WorldRectOf(game.At(kBooster + "/Panel/Text")).Center());
  game.Press(words);
  for (int step = 0; step < 90; ++step) game.MoveTo(words + engine::Vec2(0, 0.2f) * game.host.screen.size.y);
  game.Release();
  game.Wait(20s);
  EXPECT_GT(glm::distance(game.Player().Position(), before), 0.5f);
  EXPECT_FALSE(game.IsShown(kBooster) || pickup);
  EXPECT_FALSE(BoosterSystem::IsActive(BoosterType::DoubleGain));
}

TEST(Pickups, APromptThatIsClosedAsItOpensLeavesNothingBehind) {
  TestGame game;
  InGameArouse::ArouseBooster(BoosterType::DoubleGain, {}, InGameArouse::LeaveBooster,
                              [] { DialogsManager::SetBoosterDialogShow(false); });
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(kBooster) || DialogsManager::BoosterDialogShow());
}

TEST(IncomeButton, TradesAVideoForTwoMinutes) {
  TestGame game;
  game.Tap(kHome + "Left/Income");
  game.Wait(2s);
  EXPECT_TRUE(IncomeGainSystem::isCounting() && game.IsShown(kHome + "Left/Income/Text/Timer"));
  game.Wait(120s);
  EXPECT_TRUE(game.IsShown(kHome + "Left/Income/Text/Duration"));
}

}  // namespace
}  // namespace game
