/*
 * Both actions of the panel lead to Pay, which flies the amount to the target, hides the panel and
 * brings it back after a pause. The balance text is filled once at the start and then again with
 * each coin count that the signal reports.
 */
#include "devtools/demos/reward_demo.h"

#include "backend/ad_reward_controller.h"
#include "backend/fly_coin_controller.h"
#include "backend/user_manager.h"
#include "core/framework/timer.h"
#include "engine/ui/text.h"

namespace game {

void RewardDemo::Describe(engine::Fields<RewardDemo>& fields) {
  fields("panel", &RewardDemo::panel)("target", &RewardDemo::target)("balance", &RewardDemo::balance);
}

void RewardDemo::OnStart() {
  // The panel keeps this handler, so it tests its reference to the demo before each use.
  panel->hideAction = panel->adRewardAction = [self = engine::Ref(this)](int amount) {
    if (self) self->Pay(amount);
  };
  UserManager::coinChanged().Connect(this, [this](int coins) { ShowBalance(coins); });
  ShowBalance(UserManager::GetCoin());
}

void RewardDemo::Pay(int amount) {
  constexpr double kPauseSeconds = 1.5;
  if (!panel->IsLive()) return;  // The other button was pressed first.
  FlyCoinController::Instance()->FlyCoin(panel->startPosition(), *target, amount);
  panel->GetNode().SetActive(false);
  Timer::DelayAction(this, kPauseSeconds, [this] { panel->GetNode().SetActive(true); });
}

void RewardDemo::ShowBalance(int coins) const { balance->SetText(std::to_string(coins)); }

}  // namespace game
