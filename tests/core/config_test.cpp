/*
 * Checks the configuration tables against fixed amounts and against each other, then a few rules
 * that BaseBuildConfig works out from them. Each test builds a TestGame first and only then reads
 * the config singletons or the player's data. RowsOf parses a raw reference table into typed rows,
 * which the tests hold beside the rows the game itself uses. Tests that load data of their own
 * fill a local BaseBuildConfig, not the shared instance.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/config/configs.h"
#include "core/config/game_config_manager.h"
#include "core/config/in_game_static_config.h"
#include "core/framework/game_static_config.h"
#include "core/framework/weed_color_config.h"
#include "core/save/player_data.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;
using testing::_;
using testing::FieldsAre;
using testing::SizeIs;

template <class Row>
std::vector<Row> RowsOf(Configs::Table table) {
  return engine::FromJson<std::vector<Row>>(table.Json());
}

TEST(ConfigData, IslandsAskForTheReferenceAmounts) {
  const TestGame game;
  const auto& targets = GameConfigManager::Instance()->LevelTargetDataSo->LevelTargetDatas;
  ASSERT_THAT(targets, SizeIs(41));
  EXPECT_THAT(targets[0], FieldsAre(1, TargetType::CollectA, 103, 0, 0, 0));
  EXPECT_THAT(targets[1], FieldsAre(2, TargetType::CollectB, 0, 20, 0, 0));
  EXPECT_THAT(targets[2], FieldsAre(3, TargetType::CollectC, 0, 0, 240, 0));
  EXPECT_THAT(targets[3], FieldsAre(4, TargetType::CollectD, 0, 0, 222, 222));
  EXPECT_THAT(targets[4], FieldsAre(5, TargetType::CollectD, 0, 0, 311, 311));
  EXPECT_THAT(RowsOf<LevelTargetData>(Configs::LevelTargetConfig).back(), FieldsAre(41, _, 0, 0, 3191, 3191));
}

TEST(ConfigData, MachinesPassThroughTheReferenceRows) {
  const TestGame game;
  std::vector<std::vector<MachineData>> references;
  for (const auto& table : {Configs::MachineConfig, Configs::Machine1Config, Configs::Machine2Config,
                            Configs::Machine3Config, Configs::Machine4Config, Configs::Machine5Config}) {
    references.push_back(RowsOf<MachineData>(table));
  }
  ASSERT_THAT(references, testing::AllOf(SizeIs(6), testing::Each(SizeIs(100))));

  // Each entry pairs an index into references with the row expected there. Entries for level 100
  // give only three values, so the remaining fields keep the defaults of MachineData.
  const std::vector<std::pair<int, MachineData>> rows{
      {0, {1, 0, 5, 1, 1, 5}},
      {0, {2, 0.0179f, 7, 2, 1.02f, 11}},
      {0, {100, 1, 28547}},
      {0, {50, 0.5833f, 8539, 50, 1.99f, 40871}},
      {1, {1, 0, 49, 1, 4, 49}},
      {1, {2, 0.0179f, 75, 2, 4.07f, 124}},
      {1, {100, 0.9986f, 29195}},
      {1, {50, 0.5836f, 4453, 50, 6.29f, 69292}},
      {2, {1, 2.5f, 62, 1, 2.25f, 62}},
      {2, {2, 2.5179f, 87, 2, 2.3f, 146}},
      {2, {100, 3.4986f, 39688}},
      {2, {50, 3.0836f, 7466, 50, 9.09f, 119109}},
      {3, {1, 3, 66, 1, 2.25f, 66}},
      {3, {100, 3.9986f, 70578}},
      {4, {1, 3.5f, 82, 1, 2.25f, 82}},
      {4, {100, 4.4986f, 87850}},
      {5, {1, 4, 87, 1, 2.25f, 87}},
      {5, {100, 4.9986f, 99489}},
  };
  // Levels count from 1 and the vector from 0, so level 50 is read at index 49. Comparing the rows
  // as JSON covers all the written fields in one check.
  for (const auto& [machine, row] : rows) {
    EXPECT_EQ(engine::ToJson(references[machine][row.PriceLevelID - 1]), engine::ToJson(row));
  }
  EXPECT_THAT(Configs::Machine5Config.Json(), testing::EndsWith(R"("PriceLevelUpConsume":99489}])"));

  // The shipped machines follow the price levels of their references up to level 50, and ask four times as much for
  // their last level. Their speed levels are their own, one shown tenth of a second apart.
  const auto& machines = GameConfigManager::Instance()->MachineDataSos;
  ASSERT_THAT(machines, SizeIs(5));
  for (size_t machine = 0; machine < machines.size(); ++machine) {
    const std::vector<MachineData>& shipped = machines[machine]->MachineDatas;
    // The first reference, MachineConfig, has no partner among the shipped machines, so shipped
    // machine 0 is held against Machine1Config at index 1.
    const std::vector<MachineData>& reference = references[machine + 1];
    for (const int level : {1, 2, 50}) {
      const MachineData& row = shipped.at(level - 1);
      const MachineData& wanted = reference.at(level - 1);
      EXPECT_THAT(row, FieldsAre(wanted.PriceLevelID, wanted.PriceAddition, wanted.PriceLevelUpConsume, _, _, _))
          << machine + 1;
    }
    // For the first machine this asks for 4 * 29195 = 116780.
    EXPECT_EQ(shipped.back().PriceLevelUpConsume, 4 * reference.back().PriceLevelUpConsume) << machine + 1;
  }
}

TEST(ConfigData, StoresGrowInEvenSteps) {
  const TestGame game;
  ASSERT_THAT(GameConfigManager::Instance()->StoreAreaDataSos, SizeIs(8));
  for (const auto& store : GameConfigManager::Instance()->StoreAreaDataSos) {
    // Level 1 expects 300 and 100, level 20 expects 1250 and 1905. Later rows are not looked at,
    // while a missing one makes at() throw.
    for (int n = 0; n < 20; ++n) EXPECT_THAT(store->StoreAreaDatas.at(n), FieldsAre(n + 1, 300 + 50 * n, 100 + 95 * n));
  }
  // The published sizes are rounded by hand, so every one is checked.
  constexpr int kReferenceAmounts[] = {20,  45,  70,  96,  121, 146, 171, 196, 222, 247,
                                       272, 297, 322, 348, 373, 398, 423, 448, 474, 499};
  const auto reference = RowsOf<StoreAreaData>(Configs::StorageConfig);
  ASSERT_THAT(reference, SizeIs(20));
  // The steps are 25, but 26 into levels 4, 9, 14 and 19, for example from 70 to 96.
  for (int n = 0; n < 20; ++n) EXPECT_EQ(reference.at(n).StoreAmount, kReferenceAmounts[n]) << "level " << n + 1;
  EXPECT_THAT(reference.at(3), FieldsAre(4, 96, 384));
  EXPECT_THAT(reference.at(18), FieldsAre(19, 474, 1805));
}

TEST(ConfigData, CoversEveryLevelAndColour) {
  const TestGame game;
  const InGameStaticConfig& config = InGameStaticConfig::instance();
  const BaseBuildConfig& home = BaseBuildConfig::Instance();
  const int weakest = home[0].Power + home[0].Speed + home[0].FanSize + home[0].FanSpeed;
  EXPECT_GT(weakest, 0);
  EXPECT_THAT(config.hardnessAndSpeed, SizeIs(testing::Ge(3)));
  for (int level = 1; level <= GameConfigManager::Instance()->MaxWeedLevel; ++level) {
    EXPECT_GT(config.weedLevelPrice.at(level), 0);
    // Rows are found by position, so each must stand at the index that equals its ResID; a gap
    // would shift all later levels.
    EXPECT_EQ(home[level].ResID, level);
    EXPECT_LE(home[level].WeedHardness, config.hardnessAndSpeed.back().hardRate * weakest);
  }
  // The exact size and the lookups of 1 to IslandCount together rule out a missing island as well
  // as a surplus one.
  EXPECT_THAT(config.twoStarsReward, SizeIs(GameStaticConfig::IslandCount));
  for (int island = 1; island <= GameStaticConfig::IslandCount; ++island)
    EXPECT_GT(config.twoStarsReward.at(island), 0);
  for (const auto& weed : WeedColorConfig::weedLevelConfig) {
    EXPECT_NE(GameConfigManager::Instance()->WeedItemMaterials.at(weed.first), nullptr);
  }
}

TEST(ConfigData, FitsTheHomeBasePanels) {
  const TestGame game;
  const BaseBuildConfig& home = BaseBuildConfig::Instance();
  std::map<ResType, int> counts;
  std::set<std::string> saveKeys;
  for (const ShopItem& item : home.ShopItems) {
    // The counter runs separately for each type, so the items of a type must be numbered 0, 1, 2
    // in table order. Its final values are the item counts checked below.
    EXPECT_EQ(item.ResID, counts[item.ResType]++);
    // insert reports false for a key already present. Shop textures and album names share this one
    // set, so no name may occur in both.
    EXPECT_TRUE(saveKeys.insert(item.TextureName).second);
  }
  EXPECT_LE(counts[ResType::Truck], 6) << "The shop's sheet has room for two rows of three.";
  EXPECT_GE(counts[ResType::Skin], 4);
  for (const AlbumItem& item : home.AlbumItems) EXPECT_TRUE(saveKeys.insert(item.WeedName).second) << item.WeedName;

  ASSERT_THAT(home.AlbumGains, SizeIs(9));
  for (int level = 0; level < 8; ++level) EXPECT_LE(home.AlbumGains[level].CollectCount, 24);
  EXPECT_THAT(home.WeedLicenseItems, SizeIs(testing::Le(7)));
  for (size_t i = 0; i < home.WeedLicenseItems.size(); ++i) EXPECT_EQ(home.WeedLicenseItems[i].ResID, i);
}

TEST(HomeBaseRules, ColoursMoveOnWithEachRoundOfIslands) {
  const TestGame game;
  constexpr int kRound = GameStaticConfig::IslandCount;
  // The first pair fixes the element type, which lets the others be plain braces. Orange stays at
  // level 5 up to the last island of the first round and moves to 18 with the next island.
  for (const auto [island, level] : {std::pair(1, 5), {kRound, 5}, {kRound + 1, 18}, {2 * kRound, 18}, {200, 100}}) {
    EXPECT_EQ(BaseBuildConfig::GetWeedLevelByColor(island, WeedColorConfig::Orange), level);
  }
  EXPECT_THROW(BaseBuildConfig::GetWeedLevelByColor(1, "123456"), std::out_of_range);
}

TEST(HomeBaseRules, TheAlbumIsPaddedAndFlagsAreSavedByName) {
  const TestGame game;
  BaseBuildConfig config;
  // The single row comes back with ID 0 and texture 1 in place of its own 9 and x, since both
  // follow from the position. The album is then filled up to ID 74 with generated names.
  config.InitAlbumItems({.text = "ResID,WeedName,TextureName\n9,Fern,x"});
  EXPECT_THAT(config.GetAlbumItemByID(0), FieldsAre(0, "Fern", "1", nullptr));
  EXPECT_THAT(config.AlbumItems.back(), FieldsAre(74, "Weed_74", "75", nullptr));

  config.GetAlbumItemByID(0).SetIsUnlock(true);
  // The flag is set on a temporary yet outlives it, because it goes to the player's storage under
  // a key made from the ResID.
  WeedLicenseItem{.ResID = 3}.SetIsGetSpeacialReward(true);
  EXPECT_TRUE(PlayerData::Storage().Load<bool>("Store_Fern"));
  EXPECT_TRUE(PlayerData::Storage().Load<bool>("SpeacialReward3"));
  EXPECT_FALSE(WeedLicenseItem{.ResID = 3}.IsGetNomalReward());
}

TEST(HomeBaseRules, TheFifthBarGoesWhenAllFiveAttributesReachTen) {
  const TestGame game;
  // In the last round four attributes stand at 10 and the fifth at 9, which must still not be
  // enough.
  for (int attribute = 0; attribute < 5; ++attribute) {
    PlayerData::SetUpgradeItemByIndex(attribute, 9);
    EXPECT_FALSE(BaseBuildConfig::IsHideFifthBarItem());
    PlayerData::SetUpgradeItemByIndex(attribute, 10);
  }
  EXPECT_TRUE(BaseBuildConfig::IsHideFifthBarItem());
}

TEST(HomeBaseRules, SpritesAreKeptUnderTheirPlainNamesOnce) {
  TestGame game;
  BaseBuildConfig config;
  game.Await(config.InitSpriteAtlasConfigs({"BoosterIcons"}));
  game.Await(config.InitSpriteConfigs({"Logo"}));
  EXPECT_EQ(config.targetSpritesDic.at("DoubleGainButton")->name, "DoubleGainButton");
  EXPECT_EQ(config.targetSpritesDic.at("Logo")->name, "Logo");
  EXPECT_THROW(game.Await(config.InitSpriteConfigs({"DoubleGainButton"})), engine::DataError);
}

}  // namespace
}  // namespace game
