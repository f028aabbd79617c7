#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "core/economy/offline_reward_system.h"
#include "core/save/archive_system.h"
#include "core/save/utils_time.h"
#include "engine/ui/design_space.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_maps_controller.h"
#include "interface/dialogs/dialogs_base.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_arouse.h"
#include "interface/hud/toast_controller.h"
#include "support/interface_flaws.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;
using testing::IsEmpty;

std::string Panel(std::string_view dialog, std::string_view part = "") {
  return fmt::format("DialogCanvas/Dialog{}/Panel/{}", dialog, part);
}

void AnswerVideo(TestGame& game) {
  game.host.sdk.Send({"PelloraSystem", "NativeShowRewardVideoAd", R"({"isSuccess": 1, "channel": ""})"});
  game.Step(2);
}

TEST(Dialogs, OneThatIsReopenedOnItsWayOutForgetsItsOldCallbacks) {
  TestGame game;
  std::string calls;
  const auto note = [&calls](char letter) { return [&calls, letter] { calls += letter; }; };
  InGameArouse::ArouseLockTip("", "", note('a'), note('b'));
  InGameArouse::ArouseLockTip("", "", note('x'), note('y'));
  game.Wait(1s);
  InGameArouse::LeaveLockTip();
  game.Step(2);
  InGameArouse::ArouseLockTip("", "", note('c'), note('d'));
  game.Wait(1s);
  game.Tap(Panel("LockTip", "CloseBtn"));
  game.Wait(1s);
  EXPECT_EQ(calls, "acd");
}

TEST(Dialogs, TheOneBelowCanBeUsedAgainWhenTheOneAboveCloses) {
  TestGame game;
  game.Tap("UICanvas/UIHome/Top/Settings");
  game.Wait(1s);
  InGameArouse::ArouseTripleDiamond(2);
  game.Wait(11s);  // Until its bar has run down.
  game.Tap(Panel("Setting", "Sound"));
  EXPECT_FALSE(ArchiveSystem::Sound());
  EXPECT_FALSE(game.IsShown(Panel("Setting", "Language")));
  game.Tap(Panel("Setting", "Terms"));
  EXPECT_EQ(game.host.openedAddresses.size(), 1);
  game.Tap(Panel("Setting", "CloseBtn"));
  EXPECT_FALSE(game.IsShown("DialogCanvas/OverLay"));
}

TEST(SettingsDialog, TermsPrivacyAndFeedbackAnswerWithTheGamesOwnPagesAndMailboxUnlessTheSettingsNameOthers) {
  for (const bool isNamed : {false, true}) {
    TestGame game([isNamed](TestGame& fresh) {
      if (!isNamed) return;
      fresh.host.settings = {{"termsPage", "https://example.org/terms"},
                             {"privacyPage", "https://example.org/privacy"},
                             {"feedbackMailbox", "team@example.org"}};
    });
    game.Tap("UICanvas/UIHome/Top/Settings");
    game.Wait(1s);
    const std::string note = Panel("Setting", "Note");
    EXPECT_FALSE(game.IsShown(note));
    game.Tap(Panel("Setting", "Terms"));
    EXPECT_TRUE(game.IsShown(note));
    EXPECT_EQ(game.TextAt(note), "Opening in your browser…");
    for (const char* button : {"Privacy", "Feedback"}) game.Tap(Panel("Setting", button));
    const std::string mailbox = isNamed ? "team@example.org" : "feedback@leafharrow.games";
    EXPECT_TRUE(game.IsShown(note));
    EXPECT_EQ(game.TextAt(note), "Write to us at " + mailbox);
    const std::vector<std::string>& opened = game.host.openedAddresses;
    ASSERT_EQ(opened.size(), 3);
    EXPECT_THAT(opened[2], testing::StartsWith("mailto:" + mailbox + "?subject="));
    if (isNamed) {
      EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms", "https://example.org/privacy", opened[2]));
      continue;
    }
    for (const auto& [address, page] :
         {std::pair{opened[0], "/pages/terms.html"}, {opened[1], "/pages/privacy.html"}}) {
      ASSERT_THAT(address, testing::AllOf(testing::StartsWith("file:///"), testing::EndsWith(page)));
      std::ifstream file(address.substr(std::string_view("file://").size()));
      const std::string text{std::istreambuf_iterator<char>(file), {}};
      for (const std::string& language : test::OfferedLanguages()) {
        EXPECT_THAT(text, testing::HasSubstr(fmt::format("<section id=\"{}\"", language))) << page;
      }
    }
    EXPECT_THAT(game.host.TakeLog(engine::LogLevel::Alert), IsEmpty());
  }
}

// The button cycles through a list of its own, which a new language file does not join by itself.
TEST(SettingsDialog, TheLanguageButtonOfADebugBuildGoesThroughEveryLanguage) {
  TestGame game([](TestGame& fresh) { fresh.host.debugBuild = true; });
  game.Tap("UICanvas/UIHome/Top/Settings");
  game.Wait(1s);
  const auto& localization = engine::Slot<engine::Localization>();
  const std::string first = localization.CurrentLanguage();
  const std::vector<std::string> languages = test::OfferedLanguages();
  std::set<std::string> shown;
  for (size_t tap = 0; tap < languages.size(); ++tap) {
    game.Tap(Panel("Setting", "Language"));
    shown.insert(localization.CurrentLanguage());
    EXPECT_EQ(game.TextAt(Panel("Setting", "Language/Text")), localization.CurrentLanguage());
  }
  EXPECT_EQ(localization.CurrentLanguage(), first) << "round to the start";
  EXPECT_EQ(shown, std::set(languages.begin(), languages.end()));
}

TEST(SettingsDialog, APageThatNoBrowserOpensIsShownByWhereItLies) {
  TestGame game([](TestGame& fresh) {
    fresh.host.settings = {{"privacyPage", "file:///opt/Leaf%20Harrow/privacy.html"}};
    fresh.host.opensAddresses = false;
  });
  game.Tap("UICanvas/UIHome/Top/Settings");
  game.Wait(1s);
  const std::string note = Panel("Setting", "Note");
  const std::string failed = "Your browser could not be started. The page is at ";
  const engine::Rect terms = engine::WorldRectOf(game.At(Panel("Setting", "Terms")));
  game.Tap(Panel("Setting", "Terms"));
  const engine::Rect termsAfter = engine::WorldRectOf(game.At(Panel("Setting", "Terms")));
  EXPECT_TRUE(termsAfter.min == terms.min && termsAfter.max == terms.max) << "the dialog grows away from the finger";
  const std::string text = game.TextAt(note);
  ASSERT_THAT(text, testing::StartsWith(failed));
  const std::filesystem::path page = text.substr(failed.size());
  EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
  EXPECT_EQ(page.filename(), "terms.html");
  game.Tap(Panel("Setting", "Privacy"));
  EXPECT_EQ(game.TextAt(note), failed + "/opt/Leaf Harrow/privacy.html");
  // Closing takes the note away.
  game.Tap(Panel("Setting", "CloseBtn"));
  game.Wait(1s);
  game.Tap("UICanvas/UIHome/Top/Settings");
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(note));
}

TEST(Rewards, DiamondsArePaidOnceOrThreeTimesWhateverTheOrder) {
  TestGame game;
  game.host.sdk.rewardedVideo.never = true;
  InGameArouse::ArouseTripleDiamond(2);
  game.At("DialogCanvas/DialogMultiDiamond").Send("OnNoThanksBtnClick");
  game.Wait(5s);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 2);

  InGameArouse::ArouseTripleDiamond(10);
  game.Wait(1s);
  game.Tap(Panel("MultiDiamond", "Video"));
  game.Wait(8s);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 2) << "the bar still runs";
  game.Wait(2s);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 12);
  AnswerVideo(game);
  AnswerVideo(game);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 32);
}

TEST(Rewards, TimeAwayIsPaidAndLeadsToTheSignIn) {
  TestGame game;
  game.dismissWelcome = false;
  game.host.sdk.rewardedVideo.never = true;
  game.Restart(25h);
  game.Wait(1s);
  game.Tap(Panel("OfflineReward", "Video"));
  game.Tap(Panel("OfflineReward", "Claim"));
  EXPECT_EQ(game.Dollars(), 8640);
  AnswerVideo(game);
  EXPECT_EQ(game.Dollars(), 3 * 8640);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 3 * 6);

  game.Wait(1s);
  for (const char* day : {"Days/3/Claim", "Days/2/Claim", "Days/1/Claim"}) game.Tap(Panel("Sign", day));
  EXPECT_THAT(ArchiveSystem::SignTimes(), testing::ElementsAre(1, 0));
  EXPECT_EQ(game.Dollars(), 3 * 8640 + 2000);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 3 * 6 + 10);
}

TEST(Rewards, TimeAwayIsPaidWhenTheGameIsClosedInsteadOfTheDialog) {
  TestGame game;
  game.dismissWelcome = false;
  game.Restart(25h);
  game.Wait(1s);
  game.Restart();
  EXPECT_EQ(game.Dollars(), 8640);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 6);
}

TEST(Rewards, TimeAwayOnTheScreenOutlivesAKillAndIsPaidOnce) {
  TestGame game;
  game.dismissWelcome = false;
  const auto relaunchAfterAKill = [&game] {
    game.Kill();
    game.Launch();
    game.Wait(1s);
    return game.IsShown(Panel("OfflineReward"));
  };
  game.Restart(25h);
  game.Wait(25s);  // Long enough for saves to land while it is on the screen.
  ASSERT_TRUE(relaunchAfterAKill());
  EXPECT_EQ(OfflineRewardSystem::GetRewardAmount().dollarAmount.RealValue, 8640);

  // A claim that no save has taken yet is lost with the kill, and so offered again.
  game.Tap(Panel("OfflineReward", "Claim"));
  EXPECT_EQ(game.Dollars(), 8640);
  ASSERT_TRUE(relaunchAfterAKill());
  EXPECT_EQ(game.Dollars(), 0);
  game.Tap(Panel("OfflineReward", "Claim"));
  game.Wait(11s);
  relaunchAfterAKill();
  EXPECT_EQ(game.Dollars(), 8640);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 6);
  EXPECT_LT(OfflineRewardSystem::GetRewardAmount().dollarAmount.RealValue, 72);
}

TEST(Dialogs, ALockedBuildingsNoticeLeavesThePlayerFreeUntilTheyLeave) {
  TestGame game;
  for (const char* zone : {"Trigger/HandBookStore", "Trigger/PetrolStation"}) {
    game.DriveTo(zone);
    game.Wait(1s);
    EXPECT_TRUE(game.IsInPlay() && game.IsShown("DialogCanvas/DialogLockTip")) << zone;
    game.DriveTo("Home/initPos");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("DialogCanvas/DialogLockTip")) << zone;
  }
}

TEST(Dialogs, APromptGivesWayToEveryWindowAndComesBackWhileThePlayerStaysOnItsPad) {
  TestGame game;
  game.DriveTo("Trigger/HandBookStore");
  game.Wait(1s);
  const std::string tip = Panel("LockTip");
  ASSERT_TRUE(game.IsShown(tip));
  const std::pair<std::function<void()>, std::string> windows[] = {
      {[&game] { game.Tap("UICanvas/UIHome/Left/License"); }, "BaseBuildUIManager/WeedLicensePanel/FixedRoot/CloseBtn"},
      {[&game] { game.Tap("UICanvas/UIHome/Top/Settings"); }, Panel("Setting", "CloseBtn")},
      {[] { CustomEventManager::DispatchEvent(CustomEventNames::OnEnterGameShop); },
       "BaseBuildUIManager/BG/Panels/ShopPanel/Title/CloseBtn"},
      {[] { InGameArouse::ArouseTripleDiamond(2); }, Panel("MultiDiamond", "NoThanks")},
  };
  for (const auto& [open, close] : windows) {
    open();
    game.Wait(500ms);
    EXPECT_FALSE(game.IsShown(tip)) << close;
    game.Tap(close);
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown(tip)) << close;
  }
  game.DriveTo("Home/initPos");
  game.Wait(1s);
  game.Tap("UICanvas/UIHome/Top/Settings");
  game.Wait(1s);
  game.Tap(Panel("Setting", "CloseBtn"));
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("DialogCanvas/DialogLockTip")) << "it stays with its pad";
}

// The end of the island is told as the reward for its stars opens, and lies under it with the rest of the screen.
TEST(Dialogs, TheIslandsEndIsToldUnderTheRewardThatOpensWithIt) {
  TestGame game;
  ToastController::ShowNextLevelToast(game.At("UICanvas/UIHome/Top/Targets/Flag"));
  game.Wait(500ms);
  const engine::Rect ribbon = engine::WorldRectOf(game.At("ToastCanvas/Ending/IslandDone/Ribbon"));
  // The ribbon's own colour, clear of its words.
  const engine::Vec2 spot = engine::DesignToScreen({ribbon.min.x + ribbon.Size().x * 0.06f, ribbon.Center().y});
  const auto brightness = [&game, spot] {
    const engine::Pixel pixel = game.Picture().RowFromBottom(static_cast<int>(spot.y))[static_cast<size_t>(spot.x)];
    return pixel.r + pixel.g + pixel.b;
  };
  const int alone = brightness();
  InGameArouse::ArouseTripleDiamond(2);
  game.Wait(500ms);
  EXPECT_LT(brightness(), alone * 0.8);
}

TEST(Map, PagesWithoutAJumpInBothDirectionsAndReplaysForAVideo) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(8); });
  game.OpenMap();
  auto& map = game.At("DialogCanvas/DialogMaps").Require<DialogMapsController>();
  const auto height = [&] {  // Of the first island of all, which moves with the finger whatever the page.
    return game.At(Panel("Maps", "Chart/Content/First")).Position().y - 1770.0f * static_cast<float>(map.StartPage());
  };
  const auto drag = [&](float pixels) {
    engine::Vec2 finger(270, pixels > 0 ? 200 : 760);
    game.Press(finger);
    for (int step = 0; step < 50; ++step) {
      const float before = height();
      game.MoveTo(finger += engine::Vec2(0, pixels));
      ASSERT_LT(std::abs(height() - before), 60);
    }
    game.Wait(300ms);
    game.Release();
  };
  for (int i = 0; i < 4; ++i) drag(-10);
  EXPECT_EQ(map.StartPage(), 3);
  for (int i = 0; i < 8; ++i) drag(10);
  EXPECT_EQ(map.StartPage(), 0);

  game.Tap(Panel("Maps", "Chart/Content/First/2/Island/Passed/Replay"));
  game.WaitUntil(TestGame::IsInPlay);
  EXPECT_EQ(ArchiveSystem::CurrentLevel(), 2);
  EXPECT_EQ(ArchiveSystem::MaxLevel(), 8);
}

TEST(Map, ClosingItReturnsToPlayAndALateVideoThenChangesNothing) {
  TestGame game([](TestGame&) { ArchiveSystem::SetCurrentLevel(2); });
  game.host.sdk.rewardedVideo.never = true;
  game.OpenMap();
  game.Tap(Panel("Maps", "Chart/Content/First/1/Island/Passed/Replay"));
  game.Tap(Panel("Maps", "CloseBtn"));
  AnswerVideo(game);
  EXPECT_TRUE(game.IsInPlay());
  EXPECT_EQ(ArchiveSystem::CurrentLevel(), 2);

  DialogsManager::OpenDialogNextLevel(1);
  game.Wait(1s);
  game.Tap(Panel("NextLevel", "Next"));
  game.Wait(8s);
  EXPECT_TRUE(game.IsShown("Map/Island03") && game.IsInPlay());
  EXPECT_THAT(game.host.sdk.Texts("gameLogEvent"), testing::Not(testing::Contains("custom_passlevel_count")))
      << "only the map counts a passed island";
}

TEST(Customer, TakesTheLoadForDiamondsAndShufflesTheAnswers) {
  TestGame game;
  game.CutPlants(150);
  std::set<int> rewards;
  const engine::Ref customer = &engine::CreateNode("Customer");
  for (int chat = 0; chat < 12; ++chat) {
    CustomEventManager::DispatchEvent(CustomEventNames::OnWeedProgressUpdate, {150, 300});
    ArchiveSystem::SetDiamondAmount(0);
    DialogsManager::OpenSmokerTalking(customer);
    for (game.Wait(1s); !game.IsShown(Panel("SmokerTalking", "Answers")); game.Wait(1s))
      game.Tap(Panel("SmokerTalking", "Next"));
    game.Tap(Panel("SmokerTalking", "Answers/1"));
    game.Wait(1s);
    game.Tap(Panel("SmokerTalking", "Next"));
    game.Wait(11s);  // Until the reward's bar has run down.
    rewards.insert(ArchiveSystem::DiamondAmount());
  }
  EXPECT_THAT(rewards, testing::ElementsAre(2, 3));
  EXPECT_EQ(game.Carried(), 0);
  EXPECT_FALSE(customer);
}

TEST(Dialogs, NothingIsCutOffInAnyWindowOrLanguage) {
  for (const std::string& language : test::OfferedLanguages()) {
    TestGame game([language](TestGame& fresh) {
      fresh.language = language;
      // More than the balances may hold, which leaves the counters at their widest.
      ArchiveSystem::SetDollarAmount(1e308);
      ArchiveSystem::SetDiamondAmount(std::numeric_limits<int>::max());
    });
    EXPECT_EQ(game.TextAt("UICanvas/UIHome/Top/Dollars"), "999.9AI");
    game.CutPlants(1);
    InGameArouse::ArouseBooster(BoosterType::InfinityCapacity, {});
    InGameArouse::ArouseDrugRV(true, {});
    for (const DialogsNames name : engine::ValuesOf<DialogsNames>()) {
      if (engine::Slot<engine::Assets>().Exists<engine::Prefab>(engine::NameOf(name))) DialogsManager::OpenDialog(name);
    }
    game.Wait(1s);
    game.At("DialogCanvas/DialogMaps").Require<DialogMapsController>().InitPosition();
    // The longest of the settings' notes: a browser that does not start, and the path of the page instead.
    game.host.opensAddresses = false;
    game.At("DialogCanvas/DialogSetting").Send("OnTOSBtnClick");
    for (const engine::Vec2& size : {engine::Vec2(540, 960), {540, 1170}, {540, 1200}, {720, 960}, {1280, 720}}) {
      game.host.screen = {size};
      game.Step(2);
      EXPECT_THAT(test::InterfaceFlaws(), IsEmpty()) << language << " " << size.x << "x" << size.y;
      // Under the income offer's button, the gain and its duration take a line each, and no more.
      EXPECT_EQ(game.At("UICanvas/UIHome/Left/Income/Text/Gain").Require<engine::Text>().LineCount(), 1) << language;
    }
  }
}

TEST(SafeArea, TheDisplayStaysClearOfANotch) {
  const auto topOf = [](float notch) {
    const TestGame game(
        [notch](TestGame& fresh) { fresh.host.screen = {{1125, 2000}, {{0, 60}, {1125, 2000 - notch}}}; });
    return game.At("UICanvas/UIHome/Top/Settings").Position().y;
  };
  EXPECT_FLOAT_EQ(topOf(0) - topOf(90), 90);
}

TEST(UtilsTime, KeepsATimeToTheSecond) {
  TestGame game;
  EXPECT_TRUE(UtilsTime::IsStartTime("Key") && !UtilsTime::IsSameDay());
  const engine::DateTime time = engine::DateTime::Now().Date() + 61s;
  UtilsTime::SaveTime(time);
  EXPECT_EQ(UtilsTime::GetTime("lastDay"), time);
  EXPECT_TRUE(UtilsTime::IsSameDay());
}

}  // namespace
}  // namespace game
