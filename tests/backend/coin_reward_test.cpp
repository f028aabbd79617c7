/*
 * Plays the DevReward scene on the game's clock to check how coins are paid out, where slots begin
 * and which clicks on the panel pay.
 */
#include <gtest/gtest.h>

#include "backend/ad_reward_controller.h"
#include "backend/fly_coin_controller.h"
#include "backend/user_manager.h"
#include "support/test_app.h"

namespace game {
namespace {

class CoinReward : public testing::Test, public test::TestApp {
 protected:
  CoinReward() { engine::LoadScene("DevReward"); }
};

TEST_F(CoinReward, CoinsShareTheAmountAndAreUsedAgain) {
  std::vector<int> balances;
  const engine::Object listener;
  UserManager::coinChanged().Connect(&listener, [&balances](int coins) { balances.push_back(coins); });
  engine::Node& target = At("Screen/Wallet/Icon");
  for (const int amount : {0, -4, 3, 100}) {
    FlyCoinController::Instance()->FlyCoin({}, target, amount);
    Wait(1500ms);
  }
  // 0 and -4 pay nothing, and 3 flies as three coins worth 1. 100 is split over six coins: five
  // bring 16 and the last brings 20, so 3 becomes 19 and in the end 103.
  EXPECT_EQ(balances, (std::vector{1, 2, 3, 19, 35, 51, 67, 83, 103}));
  EXPECT_EQ(At("Screen/Coins").ChildCount(), 6);
  EXPECT_EQ(target.LocalScale(), engine::Vec3(1));
}

TEST_F(CoinReward, SlotsBeginAtTheirEdges) {
  // A slot includes its lower edge: -276 is still 0, while -275 is 1. Past the last slot, 321
  // gives 0 again.
  const std::pair<float, int> cases[] = {{-321, 0},  {-276, 0}, {-275, 1}, {-86, 3},
                                         {77.9f, 3}, {78, 4},   {320, 6},  {321, 0}};
  for (const auto& [x, slot] : cases) EXPECT_EQ(AdRewardController::SlotAt(x), slot) << x;
}

TEST_F(CoinReward, ThePanelIgnoresEarlyAndHastyClicks) {
  AdRewardController& panel = *AdRewardController::Instance();
  panel.ShowAd();
  Step();
  std::vector<int> paid;
  panel.adRewardAction = [&paid](int amount) { paid.push_back(amount); };
  Wait(1s);
  EXPECT_TRUE(paid.empty());

  panel.SetBaseRewardAmount(7);
  WaitUntil([] { return TextAt("Screen/Panel/Claim") == "+35"; });
  // Three clicks, two seconds apart, bring two payments of 5 times 7.
  for (const auto pause : {2s, 2s, 1s}) {
    panel.ShowAd();
    Wait(pause);
  }
  EXPECT_EQ(paid, (std::vector{35, 35}));
}

}  // namespace
}  // namespace game
