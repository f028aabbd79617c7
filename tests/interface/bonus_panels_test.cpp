// The gas station, the album and the licence track.

#include <set>

#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/economy/currency_system.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "field/world/game_manager.h"
#include "support/interface_flaws.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;

const std::string kGas = "BaseBuildUIManager/BG/Panels/GasStationPanel/";
const std::string kAlbum = "BaseBuildUIManager/BG/Panels/AlbumPanel/";
const std::string kLicense = "BaseBuildUIManager/WeedLicensePanel/FixedRoot/";
const std::string kLicenseButton = "UICanvas/UIHome/Left/License/";

void UnlockBuildings(TestGame&) {
  ArchiveSystem::SetGasStationUnlock(true);
  ArchiveSystem::SetMuseumUnlock(true);
}

void Enter(TestGame& game, const std::string& zone) {
  game.DriveTo("Trigger/" + zone);
  game.Wait(1s);
}

void Press(TestGame& game, const std::string& path) {
  game.Tap(path);
  game.Wait(1s);
}

void Sell(const char* color, int amount) {
  ArchiveSystem::SetSaleWeedAmount(color, amount);
  CustomEventManager::DispatchEvent(CustomEventNames::OnSaleAmountUpdate);
}

/// What a plant pays as it is cut, over a short mow.
double PayPerCut(TestGame& game) {
  const double dollars = game.Dollars();
  const int carried = game.Carried();
  game.CutPlants(10);
  return (game.Dollars() - dollars) / (game.Carried() - carried);
}

float FillAt(const std::string& bar) { return TestGame::At(bar + "/Fill").Require<engine::Image>().FillAmount(); }

engine::Node& Reward(int row, std::string_view side) {
  return TestGame::At(kLicense + "Main/Rows").Child(row).At(side);
}

TEST(BonusPanels, GasAndAlbumRaiseWhatACutPays) {
  TestGame game(UnlockBuildings);
  const double plain = PayPerCut(game);
  ASSERT_GT(plain, 0);

  Enter(game, "PetrolStation");
  Press(game, kGas + "VideoBtn");
  game.WaitUntil(PlayerData::IsCanGetGasEarnings);
  EXPECT_EQ(game.TextAt(kGas + "Station/Gain/Percent"), "10%");
  Press(game, kGas + "Title/CloseBtn");
  EXPECT_NEAR(PayPerCut(game) / plain, 1.1, 0.001);

  Sell(WeedColorConfig::Green, 1000);
  Sell(WeedColorConfig::Blue, 1);
  Enter(game, "HandBookStore");
  Press(game, kAlbum + "EarningsProg/LevelUp");
  Press(game, kAlbum + "EarningsProg/LevelUp");
  EXPECT_EQ(game.TextAt(kAlbum + "EarningsProg/Bar/Text"), "3/5");
  Press(game, kAlbum + "Title/CloseBtn");
  EXPECT_NEAR(PayPerCut(game) / plain, 1.15, 0.001);
}

TEST(GasStation, TakesDiamondsOnlyIfTheyAreThereAndTheTankHasRoom) {
  TestGame game(UnlockBuildings);
  ArchiveSystem::SetDiamondAmount(20);
  Enter(game, "PetrolStation");
  // The balance drops without a word to the panel.
  ArchiveSystem::Save(ArchiveSystem::Key::DiamondAmount, 19);
  Press(game, kGas + "GemBtn");
  EXPECT_FALSE(PlayerData::IsCanGetGasEarnings());

  ArchiveSystem::SetDiamondAmount(100);
  for (int i = 0; i < 5; ++i) Press(game, kGas + "GemBtn");
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 20);
  EXPECT_THAT(game.TextAt(kGas + "Station/Bar/Text"), testing::StartsWith("01:59:"));

  for (const char* name : {"GemBtn", "VideoBtn"}) {
    auto& button = game.At(kGas + name).Require<engine::Button>();
    game.At(kGas).SetActive(false);
    game.At(kGas).SetActive(true);
    EXPECT_FALSE(button.IsInteractable());
    button.SetInteractable(true);
    button.Click();
  }
  game.Wait(5s);
  EXPECT_THAT(game.TextAt(kGas + "Station/Bar/Text"), testing::StartsWith("01:59:"));

  game.host.utcNow = game.host.utcNow + 31min;
  game.Wait(2s);
  Press(game, kGas + "GemBtn");
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 0);
}

TEST(GasStation, RunsOutHiddenOrClosedAndKeepsItsRefillCount) {
  TestGame game(UnlockBuildings);
  ArchiveSystem::SetDiamondAmount(100);
  Enter(game, "PetrolStation");
  for (int i = 0; i < 2; ++i) Press(game, kGas + "GemBtn");
  game.Restart(30min);
  EXPECT_FLOAT_EQ(CurrencySystem::DollarMulti(), 1.2f);
  game.host.utcNow = game.host.utcNow + 5h;
  game.Wait(2s);
  EXPECT_FLOAT_EQ(CurrencySystem::DollarMulti(), 1);

  Enter(game, "PetrolStation");
  Press(game, kGas + "GemBtn");
  EXPECT_EQ(game.TextAt(kGas + "Station/Gain/Percent"), "30%");
  EXPECT_NEAR(FillAt(kGas + "Station/Bar"), 0.25, 0.001);
  game.Restart(31min);
  EXPECT_FLOAT_EQ(CurrencySystem::DollarMulti(), 1);
  EXPECT_EQ(FillAt(kGas + "Station/Bar"), 0);
}

TEST(Album, CountsEachEntryOnceAndEndsAtTheLastLevel) {
  TestGame game(UnlockBuildings);
  for (int id = -1; id <= 26; ++id) CustomEventManager::DispatchEvent(CustomEventNames::OnObtainAlbum, id);
  Sell(WeedColorConfig::Green, 1);
  EXPECT_EQ(PlayerData::AlbumUnlockCount(), 25);
  PlayerData::SetAlbumUnlockCount(0);
  game.Restart();

  Enter(game, "HandBookStore");
  const engine::Node& grid = game.At(kAlbum + "Shelf/View/Grid");
  EXPECT_EQ(grid.Child(24).At("Icon").Require<engine::Image>().sprite->name, "25");
  EXPECT_TRUE(grid.Child(25).At("Lock").IsActive());
  for (int level = 0; level < 8; ++level) game.Tap(kAlbum + "EarningsProg/LevelUp");
  EXPECT_FALSE(game.IsShown(kAlbum + "EarningsProg/LevelUp"));
  EXPECT_EQ(game.TextAt(kAlbum + "EarningsProg/Bar/Text"), "25/75");
  EXPECT_EQ(game.TextAt(kAlbum + "EarningsProg/Gain/Percent"), "75%");
}

TEST(License, ARowPaysOnceAndItsSecondRewardWaitsForTheLicence) {
  TestGame game([](TestGame& fresh) {
    fresh.WriteAsset("WeedLicenseItem.csv",
                     "ResID,WeedCount,NomalRewardType,NomalRewardCount,SpeacialRewardType,SpeacialRewardCount\n"
                     "0,100,0_1,500_5,9_4_1,1_3_10\n1,400,1,1,1,1\n");
  });
  Sell(WeedColorConfig::Green, 99);
  EXPECT_FALSE(game.IsShown(kLicenseButton + "Mark"));
  Sell(WeedColorConfig::Blue, 1);
  EXPECT_TRUE(game.IsShown(kLicenseButton + "Mark"));

  const double dollars = game.Dollars();
  Press(game, kLicenseButton);
  EXPECT_TRUE(GameManager::Instance().ShowingWeedLicensePanel);
  EXPECT_FALSE(game.IsShown(kLicenseButton + "Glint1"));
  EXPECT_EQ(game.TextAt(kLicense + "Main/Center/Bar/Text"), "100/400");
  for (const int row : {0, 0, 1}) {
    for (const char* side : {"Free", "Paid"}) game.Tap(Reward(row, side));
  }
  EXPECT_EQ(game.Dollars() - dollars, 500);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 5);
  EXPECT_TRUE(PlayerData::LicenseHadReward());

  PlayerData::SetIsBounghtLicense(true);
  game.Tap(Reward(0, "Paid"));
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 15);
  EXPECT_EQ(ArchiveSystem::GetBoosterFreeTimeAmount(BoosterType::DoubleGain), 3);
  Press(game, kLicense + "CloseBtn");
  EXPECT_FALSE(GameManager::Instance().ShowingWeedLicensePanel);
  game.Restart();
  EXPECT_FALSE(game.IsShown(kLicenseButton + "Mark"));
}

TEST(License, TheTopIsFullAfterARestartAndGivesTheLastVehicle) {
  TestGame game([](TestGame&) {
    ArchiveSystem::SetSaleWeedAmount(WeedColorConfig::Green, 100000);
    PlayerData::SetIsBounghtLicense(true);
  });
  Press(game, kLicenseButton);
  EXPECT_EQ(FillAt(kLicense + "Main/Center/Bar"), 1);
  EXPECT_EQ(game.TextAt(kLicense + "Main/Center/Bar/Text"), "");
  game.Tap(Reward(6, "Paid"));
  EXPECT_TRUE(ShopItem{.TextureName = "Truck_4"}.IsBought());
}

TEST(BonusPanels, FitInEveryLanguage) {
  // The album names its entries as it fills its cells, so each language gets a game of its own.
  for (const std::string& language : test::OfferedLanguages()) {
    TestGame game([language](TestGame& fresh) {
      fresh.language = language;
      UnlockBuildings(fresh);
    });
    for (const auto& entry : BaseBuildConfig::Instance().AlbumItems) entry.SetIsUnlock(true);
    game.Restart();
    for (const auto event : {CustomEventNames::OnEnterGasStation, CustomEventNames::OnEnterWeedAlbum,
                             CustomEventNames::ShowLicensePanel}) {
      CustomEventManager::DispatchEvent(event);
      game.Wait(1s);
      EXPECT_THAT(test::InterfaceFlaws(), testing::IsEmpty()) << language;
    }
    // The amounts of the licence track read as one column: a long one is not shrunk below the others.
    std::set<float> sizes;
    for (const engine::Node* row : game.At(kLicense + "Main/Rows").Children()) {
      for (const char* side : {"Free/Text", "Paid/Text"})
        sizes.insert(row->At(side).Require<engine::Text>().ShownSize());
    }
    EXPECT_EQ(sizes.size(), 1) << language;
  }
}

}  // namespace
}  // namespace game
