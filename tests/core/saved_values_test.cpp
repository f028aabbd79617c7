/*
 * Checks that progress survives saving, crashes, damaged files and a failing disk. Values are set
 * through ArchiveSystem, PlayerData and the machine areas, which write to separate files, and they
 * are read back after the run was killed and started again. A FaultyDisk stands between the game
 * and the real folder, and the tests also put bad files into that folder while no run is alive.
 * Repairs show up as alerts in the host's log, so an empty log after a second start means that the
 * repaired state was saved. ArchiveSystem::Initialize has to come before any value is used.
 */
#include <climits>
#include <cmath>
#include <fstream>

#include <gmock/gmock.h>

#include "core/economy/currency_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/save/save_repair.h"
#include "engine/storage/save_format.h"
#include "engine/storage/save_store.h"
#include "support/faulty_disk.h"
#include "support/production_setup.h"
#include "support/test_app.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Events = CustomEventNames;
using Colors = WeedColorConfig;

// Asks PlayerData on each call, so the tests hold no reference to the areas across a Relaunch.
MachineAreaData& Areas() { return PlayerData::MachineAreaData(); }

/// A run with the save files open and nothing else.
struct Rig {
  Rig() {
    // The disk must be in place before Initialize, which opens the save files.
    game.host.disk = &disk;
    ArchiveSystem::Initialize();
  }

  /// Kills the run, lets `meanwhile` happen, and starts again.
  void Relaunch(const std::function<void()>& meanwhile = [] {}) {
    // Kill ends the run without the save that an orderly end would make, so whatever was not yet
    // on disk is lost. The files can be changed in between, as no run has them open.
    game.Kill();
    meanwhile();
    game.Launch();
    ArchiveSystem::Initialize();
  }

  // Registers one listener for each event, and each keeps its own copy of the event. The names end
  // up in heard in the order in which they were raised, across all the events given.
  void Hear(auto... events) {
    (CustomEventManager::OnListener(events, [this, events] { heard.push_back(events.name); }), ...);
  }

  // Members are destroyed in reverse order. The game must stay below the other two, because its
  // host points to the disk and its listeners write into heard.
  test::FaultyDisk disk;
  std::vector<std::string_view> heard;
  test::TestApp game;
};

class SavedValues : public testing::Test, public Rig {};

TEST(SavedValuesBeforeStart, CannotBeReadAndAreNotWritten) {
  test::TestApp game;
  EXPECT_THROW(ArchiveSystem::Music(), std::logic_error);
  EXPECT_THROW(PlayerData::TruckIndex(), std::logic_error);
  // Without Initialize nothing was loaded, and writing now would put empty values over real
  // progress. Both the explicit save and the one at quitting must leave the folder untouched.
  ArchiveSystem::SyncStorage();
  game.Quit();
  EXPECT_TRUE(std::filesystem::is_empty(game.host.saveFolder));
}

TEST_F(SavedValues, TheLoopSavesEveryTenSeconds) {
  const ArchiveSystem::BoosterEndTimes boosters{{BoosterType::DoubleGain, engine::DateTime::Now() + 90s}};
  const MachineAreaData::Items stack{{WeedType::BagItem, Colors::Red}, {WeedType::CigarItem, Colors::Gray}};
  ArchiveSystem::SetDollarAmount(1e30);
  ArchiveSystem::SetMusic(false);
  ArchiveSystem::SetBoostersInGame(boosters);
  ArchiveSystem::SetCurrentLevel(5);
  // Going back to level 2 must not lower the highest level reached, which is read as 5 below.
  ArchiveSystem::SetCurrentLevel(2);
  PlayerData::SetStoreItem(1, 3);
  Areas().SetStoreAreaWeedItemBases(2, stack);
  Areas().SetMachineWeedItemBases(1, std::nullopt);
  Areas().StorageAdData.MenuSpeedUpAdData.SetEffectiveInterval(engine::DateTime::UtcNow().UnixSeconds() + 60);
  // Just past the save at 10 s. The diamonds are set after it, and the run is killed at 19.1 s,
  // before the save at 20 s, so they are lost and read as 0.
  game.Wait(10.1s);
  ArchiveSystem::SetDiamondAmount(9);
  game.Wait(9s);
  Relaunch();

  EXPECT_EQ(ArchiveSystem::DollarAmount().RealValue, 1e30);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 0);
  EXPECT_TRUE(!ArchiveSystem::Music() && ArchiveSystem::Sound());
  EXPECT_EQ(ArchiveSystem::BoostersInGame(), boosters);
  EXPECT_EQ(ArchiveSystem::MaxLevel(), 5);
  EXPECT_TRUE(ArchiveSystem::MuseumUnlock() && !ArchiveSystem::GasStationUnlock());
  EXPECT_EQ(PlayerData::TrySkinCancelIndex(), 3);
  EXPECT_EQ(Areas().GetStoreAreaWeedItemDatas(2), stack);
  EXPECT_EQ(Areas().GetStoreAreaWeedItemDatas(1), std::nullopt);
  // An area that was set to nothing still has its entry, unlike one that was never set. The save
  // has to keep the two apart.
  EXPECT_TRUE(Areas().GetMachineContains(1) && !Areas().GetMachineWeedItemData(1));
  // Of the 60 s, 19.1 s have passed, so 40.9 s are left, and the countdown gives 41.
  EXPECT_EQ(Areas().StorageAdData.MenuSpeedUpAdData.EffectiveCountDown(), 41);
  EXPECT_TRUE(Areas().StorageAdData.MenuSpeedUpAdData.IsShow());
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), IsEmpty());
}

TEST(SavedValuesKilled, NeverSplitAPurchaseAcrossFiles) {
  // Each round lets the disk fail one point later, with a fresh rig. The three values go to three
  // different files and must come back all old or all new, whichever write was hit. The loop ends
  // with the first round in which the failure point lay beyond the last disk operation and nothing
  // failed.
  for (int point = 0;; ++point) {
    Rig rig;
    rig.disk.Fail(point);
    ArchiveSystem::SetDiamondAmount(1);
    PlayerData::SetPowerLevel(1);
    Areas().CollectedWeedItemAmount[WeedType::BoxItem] = 1;
    ArchiveSystem::SyncStorage();
    // Healed while no run is alive, so the new start reads from a working disk whatever the last
    // run left behind.
    rig.Relaunch([&rig] { rig.disk.Heal(); });
    EXPECT_EQ(PlayerData::PowerLevel(), ArchiveSystem::DiamondAmount()) << point;
    EXPECT_EQ(Areas().CollectedWeedItemAmount.at(WeedType::BoxItem), ArchiveSystem::DiamondAmount()) << point;
    if (rig.disk.failures == 0) break;
  }
}

TEST_F(SavedValues, BalancesRefuseBadAmountsAndAnnounceGoodOnes) {
  ArchiveSystem::SetDollarAmount(500);
  Hear(Events::OnDollarAmountChange, Events::OnDiamondAmountChange, Events::FirstInProperty);
  StuDollarAmountChanging change;
  CustomEventManager::OnListener(Events::OnDollarAmountChange, [&](StuDollarAmountChanging last) { change = last; });

  // A negative amount, one that is not a number and infinity are refused: with the negative
  // diamonds that makes four errors, no event, and a balance still at 500, as the next change
  // shows.
  for (const double bad : {-1.0, std::nan(""), HUGE_VAL}) ArchiveSystem::SetDollarAmount(bad);
  ArchiveSystem::SetDiamondAmount(-1);
  EXPECT_THAT(game.host.TakeLog(LogLevel::Error), SizeIs(4));
  EXPECT_THAT(heard, IsEmpty());

  ArchiveSystem::SetDollarAmount(600);
  EXPECT_TRUE(change.before == 500 && change.after == 600);
  // FirstInProperty is raised on this step and not at 600, and it follows the event for the change
  // itself.
  ArchiveSystem::SetDollarAmount(601);
  EXPECT_THAT(heard, ElementsAre("OnDollarAmountChange", "OnDollarAmountChange", "FirstInProperty"));
}

TEST_F(SavedValues, TotalsStopAtTheirEnds) {
  // The second round adds 5 to counters that already stand at the largest int, where a plain
  // addition would overflow. The total over two full colours must stop there too.
  for (const int amount : {INT_MAX, 5}) {
    ArchiveSystem::SetSaleWeedAmount(Colors::Blue, amount);
    ArchiveSystem::SetSaleWeedAmount(Colors::Pink, amount);
    ArchiveSystem::AddBoosterFreeTime(BoosterType::LargerBlade, amount);
    Areas().AddWeedItem(WeedType::BagItem, amount);
  }
  ArchiveSystem::SubBoosterFreeTime(BoosterType::LargerBlade);
  // There is no free time to take away here, and the amount must stay at 0 instead of turning
  // negative.
  ArchiveSystem::SubBoosterFreeTime(BoosterType::DoubleGain);
  EXPECT_EQ(ArchiveSystem::WeedTotalSaleAmount(), INT_MAX);
  EXPECT_EQ(ArchiveSystem::GetBoosterFreeTimeAmount(BoosterType::LargerBlade), INT_MAX - 1);
  EXPECT_EQ(ArchiveSystem::GetBoosterFreeTimeAmount(BoosterType::DoubleGain), 0);
  EXPECT_EQ(Areas().CollectedWeedItemAmount[WeedType::BagItem], INT_MAX);
}

TEST_F(SavedValues, DeliveriesCountTowardsTargetsAndTheAlbum) {
  std::vector<int> entries;
  CustomEventManager::OnListener(Events::OnObtainAlbum, [&](int entry) { entries.push_back(entry); });
  Hear(Events::OnGetWeedItem);
  // Two items in one call raise OnGetWeedItem once, not once for each item.
  Areas().AddWeedItems({{WeedType::BagItem, Colors::Green}, {WeedType::BagItem, Colors::Blue}});
  EXPECT_THAT(heard, SizeIs(1));
  ArchiveSystem::SetSaleWeedAmount(Colors::Green, 998);
  EXPECT_THAT(entries, ElementsAre(3, 1));
  Areas().AddWeedItem(Colors::Green);
  Areas().AddWeedItem(Colors::Green);
  EXPECT_THAT(entries, ElementsAre(3, 1, 2, 2));
  // The items added by colour alone count as NormalItem. Kinds never delivered are present with 0,
  // so the map can be read with at().
  EXPECT_THAT(Areas().CollectedWeedItemAmount, ElementsAre(Pair(WeedType::NormalItem, 2), Pair(WeedType::BagItem, 2),
                                                           Pair(WeedType::BoxItem, 0), Pair(WeedType::CigarItem, 0)));

  Areas().MachinesSpeedLevel[1] = 7;
  Areas().SetHamalWeedItemBases(6, {{}});
  // Clears the collected amounts and the porters' loads but keeps the machine levels. Area 4 was
  // never given a level and reads as 1.
  Areas().CleaData();
  EXPECT_EQ(Areas().CollectedWeedItemAmount.at(WeedType::BagItem), 0);
  EXPECT_FALSE(Areas().GetHamalContains(6));
  EXPECT_EQ(Areas().GetMachineSpeedLevel(1), 7);
  EXPECT_EQ(Areas().GetMachineSpeedLevel(4), 1);
}

TEST_F(SavedValues, UpgradesSetGatesAndCapacity) {
  Hear(Events::UpgradeAttribute, Events::FirstCostMonay);
  PlayerData::SetUpgradeItemByIndex(1, 10);
  EXPECT_THAT(heard, ElementsAre("UpgradeAttribute", "FirstCostMonay"));
  // Index 3 with level 9 and index 4 with level 10 must still read as false below, and so must -1,
  // which names no attribute at all.
  for (const auto& [index, level] : {std::pair(1, 11), {3, 9}, {4, 10}, {6, 3}, {8, 10}, {-1, 10}}) {
    PlayerData::SetUpgradeItemByIndex(index, level);
  }
  ArchiveSystem::SetMaxPower(true);
  for (int index = -1; index <= 8; ++index)
    EXPECT_EQ(PlayerData::GetUitimateItemByIndex(index), index == 0 || index == 1) << index;

  // Without a vehicle the capacity is the same as with vehicle 0: 2300, which is 300 + 10 x 200,
  // the figure that level 11 gives in the repair test below.
  for (const auto& [vehicle, capacity] : {std::pair(-1, 2300), {0, 2300}, {2, 1350}}) {
    PlayerData::SetTruckIndex(vehicle);
    EXPECT_EQ(PlayerData::CurrentCapacity(), capacity);
  }
}

TEST_F(SavedValues, OnlyChangesReachTheListenersAndTheSdk) {
  Hear(Events::OnAdsRemoved, Events::OnLicenseUpdate, Events::GetLicense);
  // The first value equals the starting state and is silent, the second is a change, and the third
  // repeats it. Each setter therefore announces itself once in three calls.
  for (const bool value : {false, true, true}) {
    ArchiveSystem::SetAdsRemoved(value);
    PlayerData::SetLicenseHadReward(value);
  }
  PlayerData::SetIsBounghtLicense(false);
  EXPECT_THAT(heard, ElementsAre("OnAdsRemoved", "OnLicenseUpdate"));
}

TEST_F(SavedValues, ValuesOutOfRangeAreRepairedAndTheRestIsKept) {
  const auto write = [this](const char* name, const char* values) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the next start reads it.
    std::ofstream(game.host.saveFolder / name) << "{\"values\":{" << values << "}}";
  };
  Relaunch([&] {
    write("SYSTEM_ARCHIVE_DATA", R"("DollarAmount":-5, "DiamondAmount":12, "CurrentLevel":-1, "MaxLevel":7,
                                    "SignTimes":[0,99,1], "WeedSaleAmount_1":"many")");
    write("UI_MODULE_ARCHIVE", R"("TruckIndex":99, "SkinIndex":2, "PowerLevel":-1, "SpeedLevel":999,
                                  "BackpackCapacityLevel":11)");
    write("MACHINE_AREA_DATA", R"("MachineAreaUnlockList":[true], "MachinesSpeedLevel":{"1":0,"2":999,"3":8},
                                  "HamalWeedItemBases":{"1":[{"MyWeedType":2,"MyColorId":"nope"}]})");
    write("GAME_DATA_FILE", "");
  });
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), SizeIs(11));
  EXPECT_EQ(ArchiveSystem::DollarAmount().RealValue, 0);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), 12);
  // The saved -1 cannot be used, and the highest level reached, 7, takes its place.
  EXPECT_EQ(ArchiveSystem::CurrentLevel(), 7);
  // Only the 99 is dropped; its good neighbours stay.
  EXPECT_THAT(ArchiveSystem::SignTimes(), ElementsAre(0, 1));
  // Level 11 is ten steps above the first, at 200 each on a base of 300. The base shows that the
  // impossible vehicle 99 was given up.
  EXPECT_EQ(PlayerData::CurrentCapacity(), 300 + 10 * 200);
  EXPECT_EQ(PlayerData::SkinIndex(), 2);
  EXPECT_EQ(PlayerData::PowerLevel(), 0);
  EXPECT_EQ(PlayerData::SpeedLevel(), 100);
  // The one saved entry is kept and the list is filled up with locked areas.
  EXPECT_THAT(Areas().MachineAreaUnlockList, ElementsAre(true, false, false, false, false));
  // Repair works on single entries: 0 rises to 1, 999 falls to the limit, and 8 is left alone.
  EXPECT_THAT(Areas().MachinesSpeedLevel, ElementsAre(Pair(1, 1), Pair(2, SaveLimits::kMachineSpeedLevel), Pair(3, 8)));
  // An unknown colour does not cost the player the item; it turns green.
  EXPECT_THAT(Areas().HamalWeedItemBases[1], ElementsAre(WeedItemData{WeedType::BoxItem, Colors::Green}));

  // Writes the repaired values, so the next start finds nothing to complain about.
  ArchiveSystem::SyncStorage();
  Relaunch();
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), IsEmpty());
}

// The machine areas' file is read and written through their one field table: a field that was renamed, or one that
// the repair or the save forgot, would cost every player that part of production at the next start.
TEST_F(SavedValues, EveryMachineAreaFieldIsReadAndWrittenUnderItsKey) {
  // The file must hold exactly these keys, in any order, so a new field has to be added here as
  // well.
  constexpr std::array kKeys{"CollectedWeedItemAmount", "ConveyorWeedItemBases", "HamalWeedItemBases",
                             "HamalsUpgradeList",       "MachineAreaUnlockList", "MachineWeedItemBases",
                             "MachinesPriceLevel",      "MachinesSpeedLevel",    "StorageAdData",
                             "StoreAreaWeedItemBases",  "StoreAreasLevel"};
  const std::filesystem::path file = game.host.saveFolder / "MACHINE_AREA_DATA";
  Relaunch([&] {
    std::string values;
    // A text fits none of the fields, so each key that is really read complains once. A field
    // looked up under another name would lower the count.
    for (const char* key : kKeys) values += fmt::format("{}\"{}\":\"nonsense\"", values.empty() ? "" : ",", key);
    std::ofstream(file) << "{\"values\":{" << values << "}}";
  });
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert),
              testing::Contains(testing::HasSubstr("made no sense")).Times(kKeys.size()));
  EXPECT_THAT(Areas().MachineAreaUnlockList, SizeIs(MachineAreaData::kAreaCount));

  Areas().StoreAreasLevel[2] = 4;
  ArchiveSystem::SyncStorage();
  // Waits until the store has finished writing, since the file is read straight from the disk on
  // the next lines.
  engine::Slot<engine::SaveStore>().Wait();
  std::vector<std::string> keys;
  for (const auto& [key, value] : engine::DecodeSave(disk.Read(file).value())) keys.push_back(key);
  EXPECT_THAT(keys, testing::UnorderedElementsAreArray(kKeys));
  Relaunch();
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), IsEmpty());
  EXPECT_EQ(Areas().GetStoreAreaLevel(2), 4);
}

TEST_F(SavedValues, BalancesStopWhereTheCountersEndAndADateMustBeOne) {
  Relaunch([this] {
    std::ofstream(game.host.saveFolder / "SYSTEM_ARCHIVE_DATA")
        << R"({"values":{"DollarAmount":1e308, "DiamondAmount":2147483647, "LastQuitTime":"yesterday"}})";
  });
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert),
              testing::Contains(testing::HasSubstr("The saved value LastQuitTime made no sense")));
  EXPECT_EQ(ArchiveSystem::DollarAmount().RealValue, SaveLimits::kDollars);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), SaveLimits::kDiamonds);
  EXPECT_EQ(ArchiveSystem::LastQuitTime(), engine::DateTime());

  // A finite amount that is too large is cut to the limit, unlike infinity, which is refused.
  // Diamonds obtained at the limit are lost in the same way, without overflow.
  ArchiveSystem::SetDollarAmount(1e300);
  CurrencySystem::ObtainDiamond(5);
  EXPECT_EQ(ArchiveSystem::DollarAmount().RealValue, SaveLimits::kDollars);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), SaveLimits::kDiamonds);
  // The unit AI begins at 1e39, so this is just under 1e42, from where BigNumber has no unit left
  // and writes all the digits.
  EXPECT_EQ(BigNumber(SaveLimits::kDollars).ValueString(), "999.9AI");
}

// A new game says nothing of the files that it has not written yet, wherever its start is cut short; a file that is
// gone from among the others has lost progress, and is named.
TEST(SavedFiles, OneThatIsGoneFromAmongTheOthersIsNamed) {
  test::TestGame game;
  const std::filesystem::path folder = game.host.saveFolder;
  // Returns the alerts about files that start empty and drops other alerts. It takes them from the
  // log, so each call sees just those since the last one.
  const auto gone = [&game] {
    std::vector<std::string> lines = game.host.TakeLog(LogLevel::Alert);
    std::erase_if(lines, [](const std::string& line) { return line.find("starts empty") == std::string::npos; });
    return lines;
  };
  EXPECT_THAT(gone(), IsEmpty());
  game.Quit();
  for (const std::string name :
       {"SYSTEM_ARCHIVE_DATA", "UI_MODULE_ARCHIVE", "MACHINE_AREA_DATA", "GAME_DATA_FILE", "BeginnerGuidance"}) {
    std::filesystem::remove(folder / name);
    // The backup has to go too, or the start would restore the file from it. The Quit at the end
    // of each round writes the file again, so the next round misses one file only.
    std::filesystem::remove(folder / (name + ".backup"));
    game.Launch();
    EXPECT_THAT(gone(), ElementsAre(testing::StartsWith("The save file " + name + " and its backup are missing")));
    game.Quit();
  }
  // Damaged copies are not gone: they lie aside, and the line says so.
  std::ofstream(folder / "UI_MODULE_ARCHIVE") << "{";
  std::ofstream(folder / "UI_MODULE_ARCHIVE.backup") << "{";
  game.Launch();
  EXPECT_THAT(gone(), ElementsAre(testing::HasSubstr("missing or set aside")));
  game.Quit();
  for (const int steps : {10, 11, 12, 24}) {
    game.Kill();
    std::filesystem::remove_all(folder);
    // The qualified call starts the bare app without TestGame's own launch, so the test decides
    // after how many steps the first start is cut off. The full launch that follows may find some
    // files written and others not, and must stay silent.
    game.TestApp::Launch();
    engine::LoadScene("Main");
    game.Step(steps);
    game.Kill();
    game.Launch();
    EXPECT_THAT(gone(), IsEmpty()) << steps;
  }
}

// Islands lie side by side, and far out a float could no longer tell the sides of a piece apart: the porters' stacks
// were laid out by a division by zero.
TEST(SavedValuesIsland, TheFarthestIslandThatASaveMayNameStillPlays) {
  // The last island allowed, the first one beyond it, and one far out. A number over the limit is
  // not cut to the limit but sends the player back to island 1.
  for (const int island : {SaveLimits::kIsland, SaveLimits::kIsland + 1, 999'999}) {
    test::TestGame game([island](test::TestGame&) {
      test::SaveAreas(2, 1);
      test::SaveStock(1, WeedType::NormalItem, 40);
      ArchiveSystem::SetCurrentLevel(island);
    });
    EXPECT_EQ(ArchiveSystem::CurrentLevel(), island > SaveLimits::kIsland ? 1 : island);
    game.CutPlants(20);
    game.Wait(3s);
    EXPECT_TRUE(game.IsInPlay()) << island;
    game.host.TakeLog(LogLevel::Alert);
  }
}

// A limit that fell behind its table would take honest progress away at every start.
TEST(SavedValuesStuck, SavesThatKeepFailingAreToldOnceInTheGameAndPlayGoesOn) {
  test::FaultyDisk disk;
  test::TestGame game([&disk](test::TestGame& run) {
    run.Kill();
    run.host.disk = &disk;
    // Restarts with just the bare app, so that the faulty disk is in place before Initialize opens
    // the save files.
    run.TestApp::Launch();
    ArchiveSystem::Initialize();
  });
  const auto shown = [] { return test::TestGame::IsShown("DialogCanvas/DialogSaveTrouble"); };
  // A reference to the running count, so the check near the end sees the current number.
  const int& told = game.Count(Events::OnSavesFailing);
  auto& store = engine::Slot<engine::SaveStore>();
  // Lets the writes of the start finish first, so that the failures begin with a save made after
  // the file got stuck.
  store.Wait();
  disk.stuck = {"SYSTEM_ARCHIVE_DATA"};
  ArchiveSystem::SetDiamondAmount(1);  // So that the next save has to replace it.
  // The disk may be slower than the turned clock: waiting for it makes the failures come when they are due.
  const auto play = [&](test::Time time) {
    game.Wait(time);
    store.Wait();
  };
  play(10.5s);
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), ElementsAre(testing::HasSubstr("could not be saved")));
  // The second save fails as well, yet the player is not bothered so soon; the dialog is due
  // within the next 15 s.
  play(10s);
  EXPECT_FALSE(shown()) << "after a save interval";
  game.WaitUntil(shown, 15s);
  EXPECT_TRUE(game.IsInPlay());
  game.Wait(1s);
  game.Tap("DialogCanvas/DialogSaveTrouble/Panel/CloseBtn");
  // Time for several more failing saves. The closed dialog must not return, the event must not be
  // raised again, and the log must not repeat itself.
  game.Wait(60s);
  EXPECT_FALSE(shown());
  EXPECT_EQ(told, 1);
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), IsEmpty()) << "the same failure again";
  // Quitting tries to save once more, and that final failure gets an alert of its own.
  game.Quit();
  EXPECT_THAT(game.host.TakeLog(LogLevel::Alert), ElementsAre(testing::HasSubstr("as it closed")));
}

TEST_F(SavedValues, TheLimitsOfTheRepairMatchTheContent) {
  const auto text = [this](const char* path) { return disk.Read(game.host.assetFolder / path).value(); };
  const auto lastRow = [&](const char* path, std::string_view ending = "") {
    const std::string table = text(path);
    // Trimming removes the line break at the end, which would otherwise count as one more row.
    const auto rows = engine::Split(engine::Trim(table), '\n');
    // Skips the header and gives the index of the last matching row counted from 0: a header and
    // 101 rows give 100. With the default ending each row matches.
    return std::count_if(rows.begin() + 1, rows.end(), [ending](auto row) { return row.ends_with(ending); }) - 1;
  };
  EXPECT_EQ(lastRow("tables/UpgradeData.csv"), SaveLimits::kAttributeLevel);
  EXPECT_EQ(lastRow("tables/AlbumGain.csv"), SaveLimits::kAlbumLevel);
  EXPECT_EQ(lastRow("tables/ShopItem.csv", "Skin"), SaveLimits::kSkinIndex);
  // Adding 1 turns the last index back into a number of rows, to be compared with the length of
  // the array.
  EXPECT_EQ(lastRow("tables/ShopItem.csv", "Truck") + 1, std::ssize(PlayerData::StartCapacityArr))
      << "Each vehicle of the shop needs its capacity and speed in PlayerData, src/core/save/player_data.h.";

  const auto config = engine::Data::FromYaml(text("config/MachineAreaConfigSo.config.yaml"), "");
  EXPECT_EQ(engine::ReadAs<int>(*config.Find("StoreAreaMaxLevel")), SaveLimits::kStoreAreaLevel);
  EXPECT_EQ(engine::ReadAs<int>(*config.Find("MachineMaxSpeedLevel")), SaveLimits::kMachineSpeedLevel);
  EXPECT_EQ(engine::ReadAs<int>(*config.Find("MachineMaxPriceLevel")), SaveLimits::kMachinePriceLevel);
}

}  // namespace
}  // namespace game
