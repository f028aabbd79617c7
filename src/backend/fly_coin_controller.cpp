#include "backend/fly_coin_controller.h"

#include <algorithm>

#include "backend/user_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace tween = engine::tween;

constexpr double kFlightSeconds = 0.5;
constexpr double kSecondsBetweenCoins = 0.1;
constexpr double kHalfBounceSeconds = 0.05;
constexpr float kBounceGrowth = 0.2f;

void Bounce(Ref<Node> target, Vec3 restScale, bool isLast) {
  if (!target) return;
  const engine::Tween bounce = engine::Sequence()
                                   .Append(tween::Scale(*target, restScale + kBounceGrowth, kHalfBounceSeconds))
                                   .Append(tween::Scale(*target, restScale, kHalfBounceSeconds))
                                   .Eased(Ease::InCubic)
                                   .OwnedBy(target.Get());
  if (isLast) bounce.Then([target, restScale] { target->SetLocalScale(restScale); });
}

}  // namespace

void FlyCoinController::Describe(engine::Fields<FlyCoinController>& fields) {
  fields.Inherit<SingletonComponent>()("coinSprite", &FlyCoinController::coinSprite);
}

void FlyCoinController::OnCreate() {
  SingletonComponent::OnCreate();
  GetNode().SetActive(false);
}

void FlyCoinController::FlyCoin(Vec3 startPosition, Node& end, int addCoins, int flyCount) {
  GetNode().SetActive(true);
  const int count = std::min(flyCount, addCoins);
  const std::vector<Node*> coins = FreeCoins(count);
  const Vec3 restScale = end.LocalScale();
  for (int i = 0; i < count; ++i) {
    const Ref coin = coins[i];
    const bool isLast = i == count - 1;
    const int amount = addCoins / count + (isLast ? addCoins % count : 0);
    coin->SetActive(true);
    coin->SetPosition(startPosition);
    tween::Move(*coin, end.Position(), kFlightSeconds)
        .Eased(Ease::OutSine)
        .Delayed(i * kSecondsBetweenCoins)
        .Then([=, target = Ref(&end)] {
          coin->SetActive(false);
          UserManager::AddCoin(amount);
          Bounce(target, restScale, isLast);
          engine::LogInfo("FlyCoin {0} Add {1}", i, amount);
        });
  }
}

std::vector<Node*> FlyCoinController::FreeCoins(int count) {
  std::vector<Node*> coins = GetNode().Children();
  std::erase_if(coins, [](const Node* coin) { return coin->IsActiveSelf(); });
  while (std::ssize(coins) < count) {
    Node& coin = *coins.emplace_back(&engine::CreateNode("Coin", &GetNode()));
    coin.Add<engine::UiRect>();
    auto& image = coin.Add<engine::Image>();
    image.sprite = coinSprite;
    image.blocksTouches = false;
    if (coinSprite) image.UseNativeSize();
  }
  return coins;
}

}  // namespace game
