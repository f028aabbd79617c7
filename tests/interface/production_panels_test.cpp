/*
 * Plays the production panels through a whole game: a panel is reached by driving to its pad or
 * shown directly, its buttons are tapped by node path, and the shown texts, the balance and the
 * save are checked. Tests that need production running start from a save filled in during setup.
 * The manager's current machine, area or store must be chosen before a panel is shown for it.
 * Panels open and close over time, so a check depends on the wait before it.
 */
#include <gmock/gmock.h>

#include "core/config/config_assets.h"
#include "core/economy/currency_system.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/save/save_repair.h"
#include "engine/ui/localization.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/home_base/base_build_panel.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "machine_area/machine_area_manager.h"
#include "support/interface_flaws.h"
#include "support/on_screen.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;
using testing::IsEmpty;

constexpr const char* kSpeedUp = "UICanvas/UIHome/Left/SpeedUp";
constexpr const char* kPorters = "UICanvas/UIHome/Left/Porters";

std::string Panel(std::string_view path) { return fmt::format("BaseBuildUIManager/BG/Panels/{}", path); }
std::string Offer(std::string_view part) {
  return fmt::format("DialogCanvas/DialogMenuAdSpeedUpController/Panel/{}", part);
}
std::string Porters(std::string_view part) {
  return fmt::format("DialogCanvas/DialogHamalUpgradeController/Panel/{}", part);
}

MachineAreaManager& Manager() { return *MachineAreaManager::Instance(); }
MachineAreaData& Saved() { return PlayerData::MachineAreaData(); }

/// Island 4 with the first area open.
TestGame Producing(double dollars, const std::function<void()>& prepare = [] {}) {
  // The prepare step runs after area 1 is opened and before Save, so its extra unlocks and levels
  // land in the same save. Arguments are captured by reference, so the callback may run only
  // during this call. Unlock slots count from zero, slot 0 being area 1, while the speed levels
  // are indexed by the machine's own number.
  return TestGame([&](TestGame&) {
    ArchiveSystem::SetCurrentLevel(4);
    ArchiveSystem::SetDollarAmount(BigNumber(dollars));
    Saved().MachineAreaUnlockList[0] = true;
    prepare();
    Saved().Save();
  });
}

// Shows the panel without a drive to its pad and gives it 700 ms to arrive. Called right after a
// close button is tapped, it replaces a panel that is still leaving.
void Open(TestGame& game, BaseBuildType type) {
  BaseBuildUIManager::Instance().ShowBaseBuild(type);
  game.Wait(700ms);
}

void TapAndWait(TestGame& game, std::string_view path) {
  game.Tap(path);
  game.Wait(1s);
}

TEST(BuildingPanels, ClosingGivesTheControlsBackOnceHoweverItIsPressed) {
  TestGame game;
  const int& resumed = game.Count(CustomEventNames::SetGamePlayState);
  game.DriveTo("Trigger/ProcessingPlantStore");
  game.WaitUntil([] { return TestGame::IsShown(Panel("FactoryPanel")); }, 1s);
  game.Wait(350ms);
  game.Tap(Panel("FactoryPanel/Title/CloseBtn"));
  game.Wait(300ms);
  // A second close, 300 ms into the first. Play must still be off here and back 400 ms later, 700
  // ms after the tap, and the count of 1 checked further down shows that both closes together
  // resumed it once.
  BaseBuildUIManager::Instance().FactoryPanel->ClosePanel();
  EXPECT_FALSE(game.IsInPlay());
  game.Wait(400ms);
  EXPECT_TRUE(game.IsInPlay());
  EXPECT_FALSE(game.IsShown(Panel("FactoryPanel")));

  Open(game, BaseBuildType::Factory);
  game.Tap(Panel("FactoryPanel/Title/CloseBtn"));
  // The factory panel is still closing here, so its pending return to play has to be dropped: the
  // count stays at 1 and reaches 2 only when this panel is closed too.
  Open(game, BaseBuildType::AreaUnlock);
  EXPECT_EQ(resumed, 1) << "a panel that opens meanwhile takes the sheet over";
  TapAndWait(game, Panel("AreaUnlockPanel/Title/CloseBtn"));
  EXPECT_EQ(resumed, 2);
}

TEST(BuildingPanels, ALockedBuildingOnlySaysWhenItOpens) {
  TestGame game;
  for (const auto& [event, text] : {std::pair{CustomEventNames::OnEnterGasStation, "Opens on island 6"},
                                    std::pair{CustomEventNames::OnEnterWeedAlbum, "Opens on island 4"}}) {
    CustomEventManager::DispatchEvent(event);
    game.Wait(1s);
    EXPECT_EQ(game.TextAt("DialogCanvas/DialogLockTip/Panel/Text"), text);
    TapAndWait(game, "DialogCanvas/DialogLockTip/Panel/CloseBtn");
  }
}

TEST(ProductionPanels, KeepThePlayerInViewAboveTheSheet) {
  const std::pair<const char*, const char*> pads[] = {
      {"Machines/Site1/Collider/UpgradePad", "MachineUpgradePanel"},
      {"Stores/Store3/UpgradePad", "StoreAreaUpgradePanel"},
      {"UnlockPads/Area3", "AreaUnlockPanel"},
  };
  for (const auto& [pad, panel] : pads) {
    // Every pad gets a new game. Area 2 is opened as well because area 3, whose pad comes last,
    // needs it.
    TestGame game = Producing(10, [] { Saved().MachineAreaUnlockList[1] = true; });
    game.DriveTo(fmt::format("Home/MachineArea/{}", pad));
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown(Panel(panel))) << pad;
    const engine::Vec2 feet = test::OnScreen(TestGame::Player().Position());
    float sheetTop = 0;
    // The title may reach higher than the sheet, so the higher of the two edges is the limit.
    // Screen y grows upwards, hence the feet must lie above that value.
    for (const std::string& part : {std::string("BaseBuildUIManager/BG/Sheet"), Panel(panel) + "/Title"}) {
      sheetTop = std::max(sheetTop, test::OnScreenInterface(game.At(part)).max.y);
    }
    EXPECT_GT(feet.y, sheetTop) << pad;
    EXPECT_TRUE(feet.x > 0 && feet.x < game.host.screen.size.x && feet.y < game.host.screen.size.y) << pad;
    const std::string bubble = "MachineAreaGuideController/Bubble";
    const engine::Vec2 head = test::OnScreen(TestGame::Player().Position() + engine::Vec3(0, 0.3f, 0));
    if (game.IsShown(bubble)) {
      const engine::Rect covered = test::OnScreenInterface(game.At(bubble));
      EXPECT_FALSE(covered.Contains(feet) || covered.Contains(head)) << pad;
    }

    TapAndWait(game, Panel(std::string(panel) + "/Title/CloseBtn"));
    EXPECT_TRUE(game.IsShown("Cameras/AtHome")) << pad;
  }
}

TEST(AreaUnlock, TheFirstAreaIsBuiltByTouchAndBringsItsTwoOffers) {
  TestGame game;
  game.SailTo(2);
  EXPECT_FALSE(game.IsShown(kSpeedUp) || game.IsShown(kPorters));
  game.DriveTo(Manager().GetNode().At("UnlockPads/Area1").Position());
  game.Wait(1s);
  EXPECT_EQ(game.TextAt(Panel("AreaUnlockPanel/Unlock")), "Free");
  TapAndWait(game, Panel("AreaUnlockPanel/Unlock"));
  EXPECT_TRUE(MachineAreaManager::IsUnlocked(1));

  // Unlocking brings the two offers one after the other: the video doubles the speed and makes way
  // for the porter dialog, which is closed unused.
  TapAndWait(game, Offer("Video"));
  EXPECT_EQ(Manager().MenuAdSpeedFactor, 2);
  TapAndWait(game, Porters("CloseBtn"));
  EXPECT_TRUE(game.IsShown(kSpeedUp) && game.IsShown(kPorters));
  EXPECT_TRUE(game.IsInPlay());
}

TEST(AreaUnlock, AnAreaIsPaidForOnceAndOnlyAfterTheOneItNeeds) {
  TestGame game = Producing(10000);
  Manager().CurrentUnlockAreaID = 3;
  Open(game, BaseBuildType::AreaUnlock);
  game.Tap(Panel("AreaUnlockPanel/Unlock"));
  EXPECT_FALSE(MachineAreaManager::IsUnlocked(3));

  Manager().CurrentUnlockAreaID = 2;
  Open(game, BaseBuildType::AreaUnlock);
  const double before = game.Dollars();
  game.Tap(Panel("AreaUnlockPanel/Unlock"));
  // The balance moves between two presses of the same button, and the second press must not charge
  // again. From 10000 that leaves 10000 - 2000 + 1 = 8001, where a double charge would leave 6001.
  CurrencySystem::ObtainDollar(BigNumber(1), false, false);
  game.Tap(Panel("AreaUnlockPanel/Unlock"));
  game.Wait(2s);
  EXPECT_EQ(game.Dollars(), before - 2000 + 1);
  EXPECT_FALSE(game.IsShown(Panel("AreaUnlockPanel")));
}

TEST(AreaUnlock, TheNewMachineEarnsWhatItsOfferSaid) {
  // A fast bagger, the machine last picked for an upgrade, must not lend its speed to the packer's offer.
  TestGame game = Producing(10000, [] { Saved().MachinesSpeedLevel[1] = 9; });
  Manager().CurrentUpgradeMachineID = 1;
  Manager().CurrentUnlockAreaID = 2;
  Open(game, BaseBuildType::AreaUnlock);
  // Kept as shown text, so the upgrade panel must later give the same figure in the same format.
  const std::string offered = game.TextAt(Panel("AreaUnlockPanel/Income/Value"));
  game.Tap(Panel("AreaUnlockPanel/Unlock"));
  game.Wait(2s);
  ASSERT_TRUE(MachineAreaManager::IsUnlocked(2));
  Manager().CurrentUpgradeMachineID = 2;
  Open(game, BaseBuildType::MachineUpgrade);
  EXPECT_EQ(game.TextAt(Panel("MachineUpgradePanel/Income/Value")), offered);
}

TEST(ProductionUpgrades, ButtonsFollowTheBalanceAndChargeTheRowOfTheLevel) {
  TestGame game = Producing(0);
  ArchiveSystem::SetDollarAmount(BigNumber(48));
  Open(game, BaseBuildType::MachineUpgrade);
  EXPECT_TRUE(game.IsShown(Panel("MachineUpgradePanel/Price/Buy/Hand")));
  game.Tap(Panel("MachineUpgradePanel/Price/Buy"));
  EXPECT_EQ(game.Dollars(), 48);

  // The panel stays open while the money arrives, so the button must become usable from the change
  // of balance alone. The 48 + 150 = 198 dollars then have to cover one price, one speed and one
  // store level exactly, as the final balance is 0.
  CurrencySystem::ObtainDollar(BigNumber(150), false, false);
  game.Tap(Panel("MachineUpgradePanel/Price/Buy"));
  game.Tap(Panel("MachineUpgradePanel/Speed/Buy"));
  EXPECT_FALSE(game.IsShown(Panel("MachineUpgradePanel/Price/Buy/Hand")));
  EXPECT_EQ(game.TextAt(Panel("MachineUpgradePanel/Price/Value")), "<sprite=0>1.79%");
  EXPECT_EQ(game.TextAt(Panel("MachineUpgradePanel/Speed/Buy")), "<sprite=0> 49");

  Open(game, BaseBuildType::StoreAreaUpgrade);
  game.Tap(Panel("StoreAreaUpgradePanel/Buy"));
  EXPECT_EQ(game.TextAt(Panel("StoreAreaUpgradePanel/Stock/Value")), "0/350");
  EXPECT_EQ(game.Dollars(), 0);
}

TEST(ProductionUpgrades, NothingIsSoldBeyondTheLastLevel) {
  TestGame game = Producing(1e12, [] {
    // Each level starts one short of its last, such as 19 of 20 for the store. The first press
    // below therefore buys the last level and turns the button to MAX, and the second must take no
    // money.
    Saved().MachinesPriceLevel[1] = 99;
    Saved().MachinesSpeedLevel[1] = SaveLimits::kMachineSpeedLevel - 1;
    Saved().StoreAreasLevel[1] = 19;
  });
  for (const auto& [type, button] : {std::pair{BaseBuildType::MachineUpgrade, "MachineUpgradePanel/Price/Buy"},
                                     std::pair{BaseBuildType::MachineUpgrade, "MachineUpgradePanel/Speed/Buy"},
                                     std::pair{BaseBuildType::StoreAreaUpgrade, "StoreAreaUpgradePanel/Buy"}}) {
    Open(game, type);
    EXPECT_NE(game.TextAt(Panel(button)), "MAX") << button;
    game.Tap(Panel(button));
    const double left = game.Dollars();
    game.Tap(Panel(button));
    EXPECT_EQ(game.TextAt(Panel(button)), "MAX") << button;
    EXPECT_EQ(game.Dollars(), left) << button;
  }
}

TEST(ProductionUpgrades, EverySpeedLevelShowsAShorterTime) {
  TestGame game = Producing(1e12, [] {
    for (int area = 0; area < 5; ++area) Saved().MachineAreaUnlockList[area] = true;
  });
  for (int machine = 1; machine <= 5; ++machine) {
    Manager().CurrentUpgradeMachineID = machine;
    Open(game, BaseBuildType::MachineUpgrade);
    // Starts with the time at level 1, and each press adds the next one, so entry i belongs to
    // level i + 1 and a full run has one entry per level.
    std::vector<std::string> times{game.TextAt(Panel("MachineUpgradePanel/Time/Value"))};
    while (game.TextAt(Panel("MachineUpgradePanel/Speed/Buy")) != "MAX") {
      // Ends the loop if presses stop buying, since the button would then never reach MAX.
      ASSERT_LT(times.size(), 100) << "machine " << machine;
      game.Tap(Panel("MachineUpgradePanel/Speed/Buy"));
      times.push_back(game.TextAt(Panel("MachineUpgradePanel/Time/Value")));
    }
    ASSERT_EQ(std::ssize(times), MachineAreaManager::Config().MachineMaxSpeedLevel) << "machine " << machine;
    for (size_t level = 1; level < times.size(); ++level) {
      // Only the number at the front of each text is compared. It is the shown value, so a gain
      // lost in rounding fails too.
      EXPECT_LT(std::stof(times[level]), std::stof(times[level - 1]))
          << "machine " << machine << " shows " << times[level - 1] << " at level " << level << " and " << times[level]
          << " at level " << level + 1;
    }
    TapAndWait(game, Panel("MachineUpgradePanel/Title/CloseBtn"));
  }
}

TEST(SpeedUp, ItsWindowsFollowEachOtherThroughFailedVideosAndRestarts) {
  TestGame game = Producing(0);
  // Result 0 is a failed video. The button must still leave within 62 s, stay hidden over a
  // restart with 10 s away, and be back at most 52 s after that.
  game.host.sdk.rewardedVideo.result = 0;
  game.Tap(kSpeedUp);
  game.WaitUntil([] { return !TestGame::IsShown(kSpeedUp); }, 62s);
  game.Restart(10s);
  EXPECT_FALSE(game.IsShown(kSpeedUp));
  game.WaitUntil([] { return TestGame::IsShown(kSpeedUp); }, 52s);

  game.host.sdk.rewardedVideo.result = 1;
  TapAndWait(game, kSpeedUp);
  // Time away counts towards the boost. About 1 + 160 s after the tap it still runs with under a
  // minute left, and 21 s later, at about 182 s, it is over.
  game.Restart(160s);
  EXPECT_EQ(Manager().MenuAdSpeedFactor, 2);
  EXPECT_THAT(game.TextAt(std::string(kSpeedUp) + "/CountDown"), testing::StartsWith("00:"));
  game.Wait(21s);
  EXPECT_EQ(Manager().MenuAdSpeedFactor, 1);
  EXPECT_FALSE(game.IsShown(kSpeedUp));
}

TEST(PorterUpgrades, OneVideoUpgradesOnePorterOfAnOpenArea) {
  TestGame game = Producing(0);
  TapAndWait(game, kPorters);
  EXPECT_EQ(game.TextAt(Porters("Rows/Porter3/Upgrade")), "Need Unlock Area2");
  TapAndWait(game, Porters("Rows/Porter3/Upgrade"));
  for (const int result : {0, 1}) {
    game.host.sdk.rewardedVideo.result = result;
    TapAndWait(game, Porters("Rows/Porter1/Upgrade"));
    // Covers both runs at once: a failed video must not give MAX, a watched one must.
    EXPECT_EQ(game.TextAt(Porters("Rows/Porter1/Upgrade")) == "MAX", result == 1);
  }
  game.Restart();
  EXPECT_THAT(Saved().HamalsUpgradeList, testing::ElementsAre(true, false, false, false, false));
}

TEST(ProductionPanels, FitInEveryLanguage) {
  for (const std::string& language : test::OfferedLanguages()) {
    TestGame game = Producing(0);
    // Switched while the game already runs, so the panels must take up the language when they are
    // shown.
    engine::Slot<engine::Localization>().SetLanguage(language);
    Manager().CurrentUnlockAreaID = Manager().CurrentUpgradeMachineID = 5;
    Manager().CurrentUpgradeStoreAreaID = 8;
    for (const auto type : {BaseBuildType::Factory, BaseBuildType::AreaUnlock, BaseBuildType::MachineUpgrade,
                            BaseBuildType::StoreAreaUpgrade}) {
      Open(game, type);
      EXPECT_THAT(test::InterfaceFlaws(), IsEmpty()) << language;
    }
    DialogsManager::OpenMenuAdSpeedUp();
    DialogsManager::OpenDialogHamalUpgrade();
    game.Wait(1s);
    EXPECT_THAT(test::InterfaceFlaws(), IsEmpty()) << language;
  }
}

}  // namespace
}  // namespace game
