/*
 * Plays the shop and the upgrade station by driving into their zones and pressing cells and
 * buttons, then compares the panel with the saved player data and with the player's node name.
 * That name shows what is worn: a vehicle's number alone, or on foot "-1_" and the skin's number,
 * with -1 for none. Trials are tested by moving time on, through a restart or the host's clock.
 * The last test loads a small panel of its own instead of the game's shop.
 */
#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/economy/value_system.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/ui/image.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/home_base/store_panel.h"
#include "support/interface_flaws.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;

std::string Shop(std::string_view path) { return fmt::format("BaseBuildUIManager/BG/Panels/ShopPanel/{}", path); }
std::string Station(std::string_view path) { return fmt::format("BaseBuildUIManager/BG/Panels/UpgradePanel/{}", path); }
// A cell is found by its place among the sheet's children, so the id has to equal that place. It
// is looked up anew on each call, which keeps it valid across a restart.
engine::Node& Vehicle(int id, std::string_view part) {
  return TestGame::At(Shop("SheetRoot/Vehicles")).Child(id).At(part);
}
engine::Node& Skin(int id, std::string_view part) { return TestGame::At(Shop("SheetRoot/Skins")).Child(id).At(part); }

void Enter(TestGame& game, std::string_view zone) {
  game.DriveTo(fmt::format("Trigger/{}", zone));
  game.Wait(1s);
}

void Press(TestGame& game, const engine::Node& button) {
  game.Tap(button);
  game.Wait(1s);
}

void Press(TestGame& game, std::string_view path) { Press(game, TestGame::At(path)); }

void EnterSkins(TestGame& game) {
  Enter(game, "BugStore");
  Press(game, Shop("BottonArr/Second"));
}

// Levels fill the upgrade items from index 0 on; a shorter list leaves the remaining items as the
// new game has them.
TestGame WithLevels(std::vector<int> levels, double dollars) {
  return TestGame([&](TestGame&) {
    for (int index = 0; const int level : levels) PlayerData::SetUpgradeItemByIndex(index++, level);
    ArchiveSystem::SetDollarAmount(BigNumber(dollars));
  });
}

TEST(Shop, ABoughtVehicleTakesOverTheLoad) {
  TestGame game;
  game.CutPlants(10);
  Enter(game, "BugStore");
  const int load = game.Carried();
  ASSERT_GE(load, 10);
  const int price = BaseBuildConfig::Instance().ShopItems.at(1).Price;
  ArchiveSystem::SetDiamondAmount(price);
  // The balance drops without a word to the panel, so the button still offers the vehicle.
  ArchiveSystem::Save(ArchiveSystem::Key::DiamondAmount, price - 1);
  Press(game, Vehicle(1, "Buy"));
  EXPECT_EQ(game.Player().name, "-1_-1");

  // Exactly the price, so the purchase must end at 0. The single log entry checked below also
  // shows that the refused press before this was not reported as a purchase.
  ArchiveSystem::SetDiamondAmount(price);
  Press(game, Vehicle(1, "Buy"));
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 0);
  EXPECT_EQ(game.Player().name, "1");
  EXPECT_EQ(game.Carried(), load);
  EXPECT_THAT(game.host.sdk.Texts("gameLogEvent"),
              testing::Contains(testing::StartsWith("custom_shop_buy_trunk")).Times(1));
  game.Restart();
  EXPECT_EQ(game.Player().name, "1");
}

TEST(Shop, ACellEquipsItsOwnItem) {
  TestGame game;
  ArchiveSystem::SetSpecialPack(true);
  BaseBuildUIManager::Instance().GetTargetTruck(1);
  Enter(game, "BugStore");
  // Pressing the item in use takes it off, which gives index -1. Cell 1 is put on, taken off, then
  // replaced by 3, 1 and 3 again, and after each press only the equipped cell may carry the mark.
  for (const auto [cell, equipped] : {std::pair{1, 1}, {1, -1}, {3, 3}, {1, 1}, {3, 3}}) {
    Press(game, Vehicle(cell, "Buy"));
    EXPECT_EQ(PlayerData::TruckIndex(), equipped);
    for (const int id : {1, 3}) EXPECT_EQ(Vehicle(id, "Owned/InUse").IsActive(), id == equipped);
  }

  EXPECT_TRUE(game.IsShown(Shop("BottonArr/Second/Mark")));
  Press(game, Shop("BottonArr/Second"));
  EXPECT_FALSE(game.IsShown(Shop("BottonArr/Second/Mark")));
  EXPECT_TRUE(game.IsShown(Shop("ComingSoon")));
  Press(game, Shop("Title/CloseBtn"));
  EXPECT_TRUE(game.IsInPlay());
}

TEST(Shop, ATrialSkinComesOffAfterFiveMinutesAlsoAcrossARestart) {
  for (const int own : {-1, 0}) {
    TestGame game;
    EnterSkins(game);
    if (own == 0) Press(game, Skin(0, "Buy"));
    Press(game, Skin(3, "Try"));
    // The second trial replaces the first, and neither touches the saved skin index, which is what
    // the figure falls back to. About 281 s after this press skin 2 is still on; 21 s more pass
    // the 300 s limit and bring back the player's own skin, or none.
    Press(game, Skin(2, "Try"));
    EXPECT_TRUE(Skin(3, "Try/Tip").IsActive());
    EXPECT_EQ(PlayerData::SkinIndex(), own);

    game.Restart(280s);
    EXPECT_EQ(game.Player().name, "-1_2");
    game.Wait(21s);
    EXPECT_EQ(game.Player().name, fmt::format("-1_{}", own));
  }
}

TEST(Shop, ASkinThatIsBoughtOrGivenDuringItsTrialStaysOn) {
  TestGame game;
  ArchiveSystem::SetDiamondAmount(100);
  EnterSkins(game);
  for (const int id : {2, 1}) {
    Press(game, Skin(id, "Try"));
    if (id == 2) {
      Press(game, Skin(id, "Buy"));
    } else {
      BaseBuildUIManager::Instance().GetRoleByIndex(id);
    }
    // Jumps the clock past the five minutes without playing them, then leaves 2 s for the game to
    // notice. A trial that still ran would now take the skin off.
    game.host.utcNow = game.host.utcNow + 6min;
    game.Wait(2s);
    EXPECT_EQ(game.Player().name, fmt::format("-1_{}", id));
    EXPECT_FALSE(Skin(id, "Try").IsActive());
  }
}

TEST(Shop, TheSeventhDailyGiftIsASkin) {
  TestGame game;
  game.Restart(7 * 24h);
  DialogsManager::OpenDialog(DialogsNames::DialogSign);
  game.Wait(1s);
  Press(game, "DialogCanvas/DialogSign/Panel/Days/7/Claim");
  EXPECT_EQ(game.Player().name, "-1_1");
}

TEST(UpgradeStation, ALevelIsPaidAtThePressOrEarnedWithAVideo) {
  TestGame game = WithLevels({}, 1000);
  const int capacity = ValueSystem::BackpackCapacity();
  const UpgradeData first = BaseBuildConfig::Instance()[1];
  Enter(game, "PropertyStore");
  EXPECT_TRUE(game.IsShown(Station("Hand")));
  Press(game, Station("SheetRoot1/Backpack/BtnArr/UpgradeBtn"));
  EXPECT_FALSE(game.IsShown(Station("Hand")));
  EXPECT_EQ(game.Dollars(), 1000 - first.BackpackCapacityPrice);
  EXPECT_GT(ValueSystem::BackpackCapacity(), capacity);

  Press(game, Station("BottonArr/Second"));
  EXPECT_EQ(game.TextAt(Station("SheetRoot2/Speed/BtnArr/UpgradeBtn")), fmt::format("$ {}", first.TruckCapacityPrice));
  EXPECT_EQ(game.TextAt(Station("SheetRoot2/Capacity/BtnArr/UpgradeBtn")), fmt::format("$ {}", first.TruckSpeedPrice));
  ArchiveSystem::SetDollarAmount(BigNumber(1));
  Press(game, Station("SheetRoot2/Speed/BtnArr/UpgradeBtn"));
  // The value is both the video's result and the expected level: a failed video leaves 0, a
  // watched one gives 1. That also proves the press with a single dollar bought nothing, and the
  // balance stays at 1 throughout.
  for (const int isWatched : {0, 1}) {
    game.host.sdk.rewardedVideo.result = isWatched;
    Press(game, Station("SheetRoot2/Speed/BtnArr/VideoBtn"));
    EXPECT_EQ(PlayerData::TruckSpeedLevel(), isWatched);
  }
  EXPECT_EQ(game.Dollars(), 1);
}

TEST(UpgradeStation, TheGateOpensForAVideo) {
  // One item stands at 19 and the others on the first sheet already at their limit of 20, as the
  // Max on the speed row shows. The power press closes that last step and brings up the silver
  // stage; after the ultimate button speed can go from 20 to 21.
  TestGame game = WithLevels({19, 20, 20, 20, 10}, 1e6);
  PlayerData::SetIsPowerUitimate(false);
  Enter(game, "PropertyStore");
  EXPECT_TRUE(game.IsShown(Station("SheetRoot1/Speed/BtnArr/Max")));
  EXPECT_FALSE(game.IsShown(Station("SheetRoot1/Backpack")));
  Press(game, Station("SheetRoot1/Power/BtnArr/UpgradeBtn"));
  EXPECT_TRUE(game.IsShown(Station("MaxRoot/Silver")));
  Press(game, Station("UitimateBtn"));
  Press(game, Station("SheetRoot1/Speed/BtnArr/UpgradeBtn"));
  EXPECT_EQ(PlayerData::SpeedLevel(), 21);
}

TEST(UpgradeStation, NothingIsOfferedBeyondTheTableOrAGrant) {
  TestGame game = WithLevels({5, 100, 5, 100, 3}, 1e9);
  PlayerData::SetIsSpeedUitimate(false);
  ArchiveSystem::SetMaxPower(true);
  ArchiveSystem::SetDrugDealerPack(true);
  ArchiveSystem::SetMaxCapacity(true);
  // The grants lift the items at 0 and 2 from 5 to 100, the one at 4 from 3 to 10, and the one at
  // 6, which was not set above, to 10.
  for (const auto [index, level] : {std::pair{0, 100}, {2, 100}, {4, 10}, {6, 10}}) {
    EXPECT_EQ(PlayerData::GetUpgradeItemByIndex(index), level);
  }
  Enter(game, "PropertyStore");
  for (const char* row : {"Power", "Speed", "BladeSize", "BladeSpeed"}) {
    EXPECT_TRUE(game.IsShown(Station(fmt::format("SheetRoot1/{}/BtnArr/Max", row)))) << row;
  }
  PlayerData::SetIsSpeedUitimate(true);
  Press(game, Station("BottonArr/First"));
  EXPECT_FALSE(game.IsShown(Station("UitimateBtn")));
}

TEST(Shop, BothPanelsFitInEveryLanguage) {
  for (const std::string& language : test::OfferedLanguages()) {
    // Set during setup, so the game comes up in this language instead of switching to it later.
    TestGame game([language](TestGame& fresh) { fresh.language = language; });
    for (const auto& [type, secondTab] : {std::pair{BaseBuildType::Store, Shop("BottonArr/Second")},
                                          {BaseBuildType::Upgrade, Station("BottonArr/Second")}}) {
      BaseBuildUIManager::Instance().ShowBaseBuild(type);
      game.Wait(1s);
      EXPECT_THAT(test::InterfaceFlaws(), testing::IsEmpty()) << language;
      Press(game, secondTab);
      EXPECT_THAT(test::InterfaceFlaws(), testing::IsEmpty()) << language;
    }
  }
}

TEST(StorePanel, APressTakesAnItemWithoutPaying) {
  TestGame game;
  game.LoadYaml(R"(
- name: Store
  Canvas: {order: 60}
  StorePanel: {tabs: BottonArr, sheets: Sheets, title: Title, BtnSprites: [TabOn, TabOff]}
  children:
    - {name: Title, prefab: Label}
    - {prefab: TabBar}
    - name: Sheets
      children:
        - {name: Cars}
        - name: Skins
          UiRect: {size: 800}
          Layout: {}
          children:
            - {prefab: Cell, Button: {}, ColorUnit: {}, children: [{name: Price, prefab: Label}, {name: Selected}]}
)");
  // The layout holds one cell, so the second item's cell has to be made here. Item 1 is priced 9
  // and coloured pure red, which is why its icon's green must be 0 where white would give 1. The
  // saved key is built from its name, "Red".
  StorePanel::Instance().InitUnits(StoreItem::Skin,
                                   {{0, 0, "Gem", "#ffffff", "White"}, {1, 9, "Gem", "#ff0000", "Red"}});
  Press(game, "Store/BottonArr/Second");
  EXPECT_EQ(game.TextAt("Store/Title"), "Skin");
  engine::Node& red = game.At("Store/Sheets/Skins").Child(1);
  EXPECT_EQ(red.At("Icon").Require<engine::Image>().color.g, 0);
  EXPECT_TRUE(red.At("Price").IsActive());
  Press(game, red);
  EXPECT_EQ(PlayerData::SkinIndex(), 1);
  EXPECT_TRUE(red.At("Selected").IsActive());
  EXPECT_TRUE(PlayerData::Storage().Load("Store_Red", false));
}

}  // namespace
}  // namespace game
