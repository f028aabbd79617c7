/*
 * Starts the game as a player would and checks the way from loading screen to home screen, then
 * the systems that feed it: saved state, text styles, addressable assets, map icons and smoker
 * conversations. Loading reports its end through the OnConfigLoaded event, which the tests count
 * to tell a finished start from a failed one. TestApp gives a bare app where a test initializes
 * what it needs; TestGame is used where a whole started game is wanted. Assets written by a test
 * must be in place before the load that reads them, because load results, failures included, are
 * kept.
 */
#include <gmock/gmock.h>

#include "core/economy/booster_system.h"
#include "core/economy/currency_system.h"
#include "core/flow/loading.h"
#include "core/flow/ui_canvas_controller.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/addressable_system.h"
#include "core/services/map_system.h"
#include "core/services/smoker_talking_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::DataError;
using engine::Slot;
using engine::TextAsset;
using test::TestApp;
using test::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Looks the node up on each call, so it finds the screen of the scene that is loaded now, also
// after a restart.
Loading& LoadingScreen() { return TestApp::At("LoadingScreen").Require<Loading>(); }

TEST(StartUp, FillsTheBarAndThenOpensTheGameOnce) {
  TestApp app;
  engine::LoadScene("Main");
  int announced = 0;
  CustomEventManager::OnListener(CustomEventNames::OnConfigLoaded, [&announced] { ++announced; });
  const Loading& loading = LoadingScreen();
  EXPECT_FALSE(loading.textLoading->IsActive());

  float fill = 0;
  app.WaitUntil([&] {
    // std::exchange hands back the fill of the previous check and stores the current one. The bar
    // may thus pause but never shrink, and fill ends up with the value seen when loading finished.
    EXPECT_GE(loading.progressBar->FillAmount(), std::exchange(fill, loading.progressBar->FillAmount()));
    // The background must go at the very moment of the announcement: neither earlier, which would
    // show an unfinished game, nor later.
    EXPECT_EQ(loading.loadingBg->IsActive(), announced == 0);
    return loading.loaded;
  });
  EXPECT_EQ(fill, 1);
  EXPECT_TRUE(PlayerData::FirstInGame());

  // Initializing the canvas again must change nothing: no further screens under UICanvas and no
  // second announcement.
  const int homeScreens = TestApp::At("UICanvas").ChildCount();
  app.Await(UICanvasController::Initialize());
  app.Wait(1s);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(TestApp::At("UICanvas/UIHome").Parent()->ChildCount(), homeScreens);
  EXPECT_EQ(TestApp::At("RockerCanvas").Require<engine::Canvas>().camera->GetNode().name, "CameraUI");
  EXPECT_THAT(app.host.TakeLog(engine::LogLevel::Alert), testing::Not(testing::Contains(HasSubstr("start"))));
}

TEST(StartUp, AFailureLeavesTheLoadingScreenUpAndSaysWhere) {
  struct Case {
    std::string file, content, message;
  };
  // Rows are counted from 1 with the header included, so the second data line is row 3. The second
  // table fails because level 1 appears twice, the third because an empty file lacks even a
  // header.
  const std::vector<Case> cases{
      {"WeedLevelPrice.csv", "level,price\n1,3\n2,dear", "WeedLevelPrice.csv: row 3, column price"},
      {"TwoStarDollarReward.csv", "level,reward\n1,3\n1,4", "TwoStarDollarReward.csv: row 3, column level"},
      {"ShopItem.csv", "", "ShopItem.csv: there is no header row"},
      {"UIHome.prefab.yaml", "prefab: Nothing", "UIHome.prefab.yaml:1: prefab: there is no Prefab 'Nothing'"},
  };
  for (const Case& broken : cases) {
    TestGame game;
    // A reference to a running count, taken before the restart so that an announcement by the
    // broken start would show up in it.
    const int& announced = game.Count(CustomEventNames::OnConfigLoaded);
    game.WriteAsset(broken.file, broken.content);
    EXPECT_THROW(game.Restart(), std::runtime_error);
    // Gives the bar time to creep on. It has to stop near 0.93, short of full, with the loading
    // text still showing.
    game.Wait(15s);

    EXPECT_THAT(game.host.TakeLog(engine::LogLevel::Alert), testing::Contains(HasSubstr(broken.message)));
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(LoadingScreen().textLoading->IsActive());
    EXPECT_NEAR(LoadingScreen().progressBar->FillAmount(), 0.9305, 0.0006);
  }
}

TEST(StartUp, TakesTheSystemLanguageIfItIsOffered) {
  const auto languageOn = [](const std::string& systemLanguage, bool debugBuild) {
    // The callback sets up the host before the game starts, since the language is chosen during
    // the start.
    const TestGame game([&](TestGame& fresh) {
      fresh.host.systemLanguage = systemLanguage;
      fresh.host.debugBuild = debugBuild;
    });
    return Slot<engine::Localization>().CurrentLanguage();
  };
  EXPECT_EQ(languageOn("ChineseTraditional", false), "ChineseTraditional");
  // Russian is not offered and falls back to English; a debug build on a German system gives
  // English too.
  EXPECT_EQ(languageOn("Russian", false), "English");
  EXPECT_EQ(languageOn("German", true), "English");
}

TEST(StartUp, MoneySwitchesAndBoostersSurviveARestart) {
  TestGame game;
  CurrencySystem::ObtainDollar(1234.5, false, false);
  CurrencySystem::ObtainDiamond(7);
  ArchiveSystem::SetSound(false);
  BoosterSystem::Add(BoosterType::LargerBlade);
  BoosterSystem::Add(BoosterType::DoubleGain);
  BoosterSystem::Add(BoosterType::DoubleGain);
  // Leaves time for the changes to be saved before the restart.
  game.Wait(10s);

  game.dismissWelcome = false;
  game.Restart(2min);
  EXPECT_EQ(game.Dollars(), 1234.5);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 7);
  EXPECT_FALSE(ArchiveSystem::Sound());
  // Compares keys only, so the time a booster has left is not checked. LargerBlade, added once,
  // has run out, while DoubleGain, added twice, is still active.
  EXPECT_THAT(ArchiveSystem::BoostersInGame(), ElementsAre(testing::Key(BoosterType::DoubleGain)));
}

TEST(TextMaterial, FollowsTheFontAndTheVariant) {
  TestApp app;
  AddressableSystem::Initialize();
  app.LoadYaml(R"(
- {name: Outlined, Text: {font: Body}, TextMaterialController: {outlineType: outline_2}}
- {name: Plain, Text: {}, Localize: {term: Loading}, TextMaterialController: {outlineType: none}}
)");
  // Switched before the first steps, so the styles are chosen with German already set. The style's
  // name joins font and variant, as in Body and outline_2 giving Body_outline_2; the variant none
  // leaves the style null.
  Slot<engine::Localization>().SetLanguage("German");
  app.Step(3);
  EXPECT_EQ(TestApp::At("Outlined").Require<engine::Text>().style,
            Slot<engine::Assets>().Get<engine::TextStyle>("Body_outline_2"));
  EXPECT_EQ(TestApp::At("Plain").Require<engine::Text>().style, nullptr);
}

TEST(Addressables, ShareOneLoadUntilItIsReleased) {
  TestApp app;
  const auto load = [] { return AddressableSystem::LoadAsset<TextAsset>("ShopItem"); };
  // Requested before Initialize, this load stays pending instead of failing. It then ends with the
  // same table as the later request, which shows that both share one load.
  const auto early = load();
  AddressableSystem::Initialize();
  const auto table = app.Await(load());
  EXPECT_EQ(early.Result(), table);
  EXPECT_EQ(load().Result(), table);
  // The name is loaded already, but as a TextAsset; asking for it as another type is an error.
  EXPECT_THROW(AddressableSystem::LoadAsset<engine::Prefab>("ShopItem").Result(), DataError);

  // Releasing forgets the loaded table. LoadAssetSync does not load by itself and throws, with a
  // message that the asset is not loaded, whereas LoadAsset reads the file anew and yields a
  // different object.
  AddressableSystem::ReleaseAssetAll();
  EXPECT_THAT([] { AddressableSystem::LoadAssetSync<TextAsset>("ShopItem"); },
              ThrowsMessage<DataError>(HasSubstr("资源未加载，资源名称：ShopItem")));
  EXPECT_NE(app.Await(load()), table);
}

TEST(Addressables, NeverRetryAFailedLoad) {
  TestApp app;
  app.Await(AddressableSystem::Initialize());
  EXPECT_THROW(app.Await(AddressableSystem::LoadAsset<TextAsset>("Late")), DataError);
  // The file exists from here on, yet the second request fails like the first, because the failed
  // result is kept.
  app.WriteAsset("Late.csv", "level");
  EXPECT_THROW(app.Await(AddressableSystem::LoadAsset<TextAsset>("Late")), DataError);
  EXPECT_THROW(app.Await(AddressableSystem::PreloadAssets<TextAsset>("NoSuchLabel")), DataError);
}

TEST(MapIcons, RepeatWhenThereAreMoreIslands) {
  TestApp app;
  // The folder has no icons yet. Initialize must cope with that, and ParseLevel returns the level
  // unchanged as there is nothing to wrap around.
  app.WriteAsset("labels.yaml", "MapIcons: [isles/]");
  app.Await(AddressableSystem::Initialize());
  MapSystem::Initialize();
  EXPECT_EQ(MapSystem::ParseLevel(7), 7);

  for (const char* name : {"Lock_1", "Lock_2", "Unlock_1", "Unlock_2"}) {
    app.WriteAsset(fmt::format("isles/IslandMap{}.svg", name),
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"/>)");
  }
  // Needed again to pick up the new icons. With two per state, island 2 uses icon 2 and island 3
  // starts over: (3 - 1) % 2 + 1 = 1.
  MapSystem::Initialize();
  EXPECT_EQ(app.Await(MapSystem::GetMapSprite(2, true))->name, "IslandMapUnlock_2");
  EXPECT_EQ(app.Await(MapSystem::GetMapSprite(3, false))->name, "IslandMapLock_1");
}

TEST(SmokerTalk, NeedsNoPreparationAndReachesEveryConversation) {
  TestGame game;
  std::set<engine::Asset<SmokerTalkingConfig>> heard;
  // The set drops repeats, so its size is the number of different conversations heard. Fifty draws
  // could not cover more than fifty conversations.
  for (int i = 0; i < 50; ++i) heard.insert(game.Await(SmokerTalkingSystem::GetOneQuestion()));
  EXPECT_EQ(heard.size(), Slot<engine::Assets>().Labelled<SmokerTalkingConfig>("SmokerTalkingConfig").size());
  for (const auto& talk : heard) EXPECT_THAT(talk->answers, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace game
