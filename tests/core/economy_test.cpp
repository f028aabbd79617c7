/*
 * Runs the economy systems against a simulated host: income and its bonuses, tool values, offline
 * pay, the timed boost, daily claims and boosters. Setting host.utcNow makes the clock jump
 * without running the game, whereas Wait and Step let it run. The systems are called through
 * static functions, so each test, or each case of the offline table, starts with a game or app of
 * its own.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/currency_system.h"
#include "core/economy/income_gain_system.h"
#include "core/economy/offline_reward_system.h"
#include "core/economy/sign_system.h"
#include "core/economy/value_system.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/save/save_repair.h"
#include "engine/animation/tween.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::DateTime;
using test::TestGame;
using testing::ElementsAre;
using enum BoosterType;

constexpr int kLargestInt = std::numeric_limits<int>::max();

TEST(Currency, MultipliesIncomeByEveryBonusAndNeverOverdraws) {
  const TestGame game;
  ArchiveSystem::SetRevenue100(true);
  BoosterSystem::Add(DoubleGain);
  IncomeGainSystem::IncomeGainStart();
  // The last argument decides whether the bonuses apply: 10 stays 10, while 1000 is paid as 3500,
  // so the balance below is 3510.
  EXPECT_EQ(CurrencySystem::ObtainDollar(10, false, false), "10");
  EXPECT_EQ(CurrencySystem::ObtainDollar(1000, false, true), "3.5K");

  EXPECT_TRUE(CurrencySystem::CanConsumeDollar(3510));
  EXPECT_FALSE(CurrencySystem::CanConsumeDollar(3511));
  // A price above the balance takes nothing at all; only the 10 is paid, which leaves 3500.
  CurrencySystem::ConsumeDollar(3511);
  CurrencySystem::ConsumeDollar(10);
  EXPECT_EQ(game.Dollars(), 3500);

  // The count alone brings no gain yet; the extra 0.3 appears once the earnings are enabled.
  // Bonuses are added to one another, not multiplied.
  PlayerData::SetGasEarningsVideoCount(5);
  PlayerData::SetAlbumEarningsLevel(2);
  const float withAlbum = 3.5f + BaseBuildConfig::Instance().AlbumGains[2].Gain;
  EXPECT_FLOAT_EQ(CurrencySystem::DollarMulti(), withAlbum);
  PlayerData::SetIsCanGetGasEarnings(true);
  EXPECT_FLOAT_EQ(CurrencySystem::DollarMulti(), withAlbum + 0.3f);

  CurrencySystem::ObtainDiamond(kLargestInt - 1);
  CurrencySystem::ObtainDiamond(5);
  EXPECT_EQ(ArchiveSystem::DiamondAmount(), SaveLimits::kDiamonds);
}

TEST(Currency, CoinsRingAtMostFiveTimesASecondAlsoAfterTheClockIsSetBack) {
  TestGame game;
  // Moves the clock, earns one dollar and returns how often the coin sounded, setting the counter
  // back to zero for the next call.
  const auto ringsAfter = [&game](std::chrono::milliseconds gap) {
    game.host.utcNow = game.host.utcNow + gap;
    CurrencySystem::ObtainDollar(1, false, false);
    return std::exchange(game.host.speaker.timesPlayed["ObtainDollar"], 0);
  };
  EXPECT_EQ(ringsAfter(0ms), 1);
  EXPECT_EQ(ringsAfter(100ms), 0);
  // This is 250 ms after the last sound, though only 150 ms after the last payment: silent
  // payments do not restart the interval.
  EXPECT_EQ(ringsAfter(150ms), 1);
  EXPECT_EQ(ringsAfter(-1h), 1);
}

TEST(Values, WrapEveryTenLevelsAndYieldToBoosters) {
  const TestGame game;
  // Above 0 the gear runs from 1 to 10 and starts over, so 10 and 20 both give 10, and 11 gives 1.
  for (const auto [level, gear] : {std::pair(0, 0), {10, 10}, {11, 1}, {20, 10}}) {
    PlayerData::SetFanSizeLevel(level);
    EXPECT_EQ(ValueSystem::FanSizeLevel(), gear);
  }
  PlayerData::SetFanSizeLevel(1003);
  EXPECT_EQ(ValueSystem::FanSizeScale(), 1);
  EXPECT_EQ(ValueSystem::TruckCapacity(), PlayerData::CurrentCapacity());

  BoosterSystem::Add(LargerBlade);
  BoosterSystem::Add(InfinityCapacity);
  EXPECT_FLOAT_EQ(ValueSystem::FanSizeScale(), 2.5707963f);
  EXPECT_EQ(ValueSystem::FanSizeLevel(), 10);
  EXPECT_EQ(ValueSystem::TruckFansizeLevel(), 10);
  EXPECT_EQ(ValueSystem::TruckCapacity(), kLargestInt);
}

TEST(Values, HardWeedSlowsOnlyTheWalkerAndLeavesNoTweenBehind) {
  TestGame game([](TestGame& fresh) {
    // The four attributes of row 0 add up to 10, which puts the rates 1 and 3 at hardness 10 and
    // 30. The three weeds lie on the first bound, between the two and just beyond the second.
    fresh.WriteAsset("UpgradeData.csv",
                     "ResID,WeedHardness,Power,Speed,FanSize,FanSpeed\n0,0,4,3,2,1\n1,10\n2,20\n3,31");
    fresh.WriteAsset("InGameStaticConfig.config.yaml",
                     "hardnessAndSpeed: [{hardRate: 3, speedRate: 0.25}, {hardRate: 1, speedRate: 0.5}]");
  });
  const auto cut = [](const char* color) { return ValueSystem::SetSpeedScaleAgainstWeed(false, 1, color); };
  const int tweens = engine::tween::LiveCount();
  EXPECT_EQ(cut(WeedColorConfig::Pink), 1);
  EXPECT_EQ(cut(WeedColorConfig::Blue), 0.25);
  EXPECT_EQ(cut(WeedColorConfig::Green), 0.5);
  // Three cuts in a row leave a single tween running, so a new cut does not pile its tween on the
  // earlier ones.
  EXPECT_EQ(engine::tween::LiveCount(), tweens + 1);

  game.Wait(0.15s);
  EXPECT_NEAR(cut(WeedColorConfig::Green), 0.75, 1e-4);
  game.Wait(0.15s);
  EXPECT_EQ(ValueSystem::RotateSpeedScaleAgainstWeed(), 0.5);

  ValueSystem::SetSpeedScaleAgainstWeed(1, true);
  EXPECT_EQ(ValueSystem::SetSpeedScaleAgainstWeed(true, 1, WeedColorConfig::Green), 1);
  BoosterSystem::Add(IgnoreResistance);
  EXPECT_EQ(cut(WeedColorConfig::Blue), 1);
}

TEST(OfflineReward, PaysForUpToTwoHoursAndNeverTakesMoneyAway) {
  struct Case {
    std::chrono::minutes away;
    int island;
    double dollars;
    int diamonds;
  };
  // Island 1 pays 72 dollars a minute, so 19 minutes give 1368, and a diamond for each full 20
  // minutes. Three hours count as two: 120 * 72 = 8640 and 6 diamonds. Islands 21 and 60 pay 108
  // and 144 a minute; a quit time in the future pays nothing.
  const std::vector<Case> cases{{19min, 1, 1368, 0},  {20min, 1, 1440, 1},  {3h, 1, 8640, 6},
                                {10min, 21, 1080, 0}, {10min, 60, 1440, 0}, {-3h, 1, 0, 0}};
  for (const Case& expected : cases) {
    test::TestApp app;
    ArchiveSystem::Initialize();
    ArchiveSystem::SetCurrentLevel(expected.island);
    ArchiveSystem::SetLastQuitTime(DateTime::Now() - expected.away);
    OfflineRewardSystem::Initialize();
    EXPECT_THAT(OfflineRewardSystem::GetRewardAmount(), testing::FieldsAre(expected.dollars, expected.diamonds));
  }
}

TEST(OfflineReward, CountsFromTheLastStampOfTheRunBefore) {
  TestGame game;
  EXPECT_FALSE(OfflineRewardSystem::allowShow());
  game.Wait(45s);
  game.Restart(10min);
  EXPECT_TRUE(OfflineRewardSystem::allowShow());
  // The 10.25 minutes are the 10 away plus 15 seconds, so the last stamp was made 30 seconds into
  // the run. The tolerance of 5 dollars is about 4 seconds of pay.
  EXPECT_NEAR(OfflineRewardSystem::GetRewardAmount().dollarAmount.RealValue, 10.25 * 72, 5);
}

TEST(IncomeBoost, TicksForTwoMinutesFromItsLatestStart) {
  TestGame game;
  game.Wait(2s);
  EXPECT_FALSE(IncomeGainSystem::isCounting());
  const int& ticks = game.Count(CustomEventNames::OnIncomeGainStatusChanged);
  IncomeGainSystem::IncomeGainStart();
  game.Wait(3s);
  EXPECT_EQ(ticks, 4);

  IncomeGainSystem::IncomeGainStart();
  EXPECT_EQ(IncomeGainSystem::TimerString(), "00:02:01");
  game.host.utcNow = game.host.utcNow + 2min;
  EXPECT_EQ(IncomeGainSystem::GainRate(), 0.5);
  game.Wait(5s);
  EXPECT_EQ(IncomeGainSystem::GainRate(), 0);
  // Only two more than before the second start: ticking ends with the boost, so the five seconds
  // of waiting do not add five.
  EXPECT_EQ(ticks, 6);
}

TEST(SignIn, IsDueOnceADayAndFromTheSeventhUntilAllIsClaimed) {
  TestGame game;
  const DateTime firstLogin = game.host.utcNow;
  // In these rows a claim is due while fewer than seven were made and no more were made than days
  // have passed: six claims are too many on day 5 but not on day 6.
  for (const auto [day, claims, due] :
       {std::tuple(0, 0, true), {0, 1, false}, {1, 1, true}, {5, 6, false}, {6, 6, true}, {30, 7, false}}) {
    game.host.utcNow = firstLogin + day * 24h;
    SignSystem::Initialize();
    ArchiveSystem::SetSignTimes(std::vector<int>(claims));
    EXPECT_EQ(SignSystem::IsRewardDue(), due) << "day " << day << ", claims " << claims;
  }
}

TEST(Boosters, AddUpAndLeaveTheOffer) {
  TestGame game;
  const auto& added = game.Record(CustomEventNames::OnInGameBoosterAdded);
  const auto offer = BoosterSystem::GenerateRandomBoostersInUI();
  const DateTime start = DateTime::Now();
  BoosterSystem::Add(offer[0]);
  EXPECT_THAT(ArchiveSystem::BoosterRandomInGame(), ElementsAre(offer[1]));
  game.Wait(2s);
  BoosterSystem::Add(offer[0]);
  // The second Add moves the end from 120 to 240 seconds after the start, so the time still left
  // is kept.
  EXPECT_EQ(ArchiveSystem::BoostersInGame().at(offer[0]), start + 240s);
  EXPECT_THAT(added, ElementsAre(offer[0], offer[0]));
  BoosterSystem::Remove(offer[0]);
  EXPECT_FALSE(BoosterSystem::IsActive(offer[0]));

  ArchiveSystem::SetBoosterRandomInGame({});
  // The argument lists what must not be chosen. With all types excluded nothing is offered, and
  // with three excluded only InfinityCapacity is left.
  BoosterSystem::GenerateOneBoosterInUI(BoosterSystem::ListBoosterTypes());
  BoosterSystem::GenerateOneBoosterInUI({LargerBlade, DoubleGain, IgnoreResistance});
  EXPECT_THAT(ArchiveSystem::BoosterRandomInGame(), ElementsAre(InfinityCapacity));
}

TEST(Boosters, EachHasItsIconsAndItsName) {
  TestGame game;
  for (const BoosterType type : BoosterSystem::ListBoosterTypes()) {
    for (const auto style : engine::ValuesOf<BoosterIconStyle>()) {
      EXPECT_NE(game.Await(BoosterSystem::GetBoosterIcon(type, style)), nullptr);
    }
  }
  EXPECT_EQ(BoosterSystem::GetBoosterName(DoubleGain), "Double Cash");
}

TEST(Boosters, OnePickUpComesAtTheFirstCutAfterItIsDue) {
  TestGame game;
  for (const BoosterType type : BoosterSystem::ListBoosterTypes()) {
    game.WriteAsset(fmt::format("{}Pickup.prefab.yaml", engine::NameOf(type)), "{name: Pickup, prefab: Pickup}");
  }
  const auto cutBringsPickUp = [&game](std::chrono::seconds after) {
    game.host.utcNow = game.host.utcNow + after;
    BoosterSystem::OnCutOneWeed({1, 0, 2});
    game.Step(2);
    engine::Node* pickup = engine::FindNode("Pickup");
    if (pickup == nullptr) return false;
    // Gives the pick-up time to reach its resting height; it is then destroyed so that the next
    // call cannot find it again.
    game.Wait(500ms);
    EXPECT_EQ(pickup->Position(), engine::Vec3(1, 0.3f, 2));
    engine::DestroyNow(*pickup);
    return true;
  };
  // The first cut brings nothing, however late it comes, and starts the wait. The next is too
  // early at 29 seconds, the one at 46 brings the pick-up, and an hour later there is still no
  // second one. RecoverData begins the cycle anew.
  EXPECT_FALSE(cutBringsPickUp(1h));
  EXPECT_FALSE(cutBringsPickUp(29s));
  EXPECT_TRUE(cutBringsPickUp(17s));
  EXPECT_FALSE(cutBringsPickUp(1h));
  BoosterSystem::RecoverData();
  EXPECT_FALSE(cutBringsPickUp(1h));
  EXPECT_TRUE(cutBringsPickUp(46s));
}

}  // namespace
}  // namespace game
