/*
 * Animates two balance labels and the icons that fly around them. A balance event reaches
 * UpdateAmount, which has Count run the label from the old figure to the new. Icons come from a
 * pool in GetFlyObj and return to it by being deactivated on landing. Stars take another path:
 * FlyStar delays the reward and meanwhile keeps a payment in payStar, which OnQuit settles if the
 * game closes first.
 */
#include "interface/hud/currency_counters.h"

#include "core/economy/currency_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/timer.h"
#include "core/save/archive_system.h"
#include "engine/base/host.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "interface/dialogs/in_game_arouse.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr int FlyNum = 10;
constexpr double FlyDuration = 0.3;
constexpr double FlyInterval = 0.1;
constexpr Vec3 kMiddleOfScreen(0);

}  // namespace

void FloatAreaBase::Describe(engine::Fields<FloatAreaBase>& fields) {
  fields("flyObj", &FloatAreaBase::flyObj)("textAmount", &FloatAreaBase::textAmount);
}

// The payment is taken out of payStar before it runs, so it can't run twice, and the storage is
// synced after it so that the sync comes with the payment made.
void FloatAreaBase::OnQuit() {
  if (!payStar) return;
  std::exchange(payStar, nullptr)();
  ArchiveSystem::SyncStorage();
}

// The icons leave 0.1 seconds apart, so the tenth starts at 0.9 and lands at 1.2. The target is
// read as each one leaves, in case flyObj has moved.
void FloatAreaBase::Fly() {
  for (int i = 0; i < FlyNum; ++i) {
    Timer::DelayAction(this, i * FlyInterval, [this] { FlyOne(kMiddleOfScreen, flyObj->Position(), FlyDuration); });
  }
}

// An inactive icon counts as free. A copy is made when there is none, so the pool grows to the
// largest number in flight at once.
Node& FloatAreaBase::GetFlyObj() {
  for (const auto icon : objs) {
    if (!icon->IsActiveSelf()) return *icon;
  }
  return *objs.emplace_back(&engine::Instantiate(*flyObj, &GetNode()));
}

void FloatAreaBase::Count(double from, double to, std::function<void(double)> show) {
  constexpr double kCountSeconds = 1.3;
  // Two counts running together would both write to the same label.
  textChangeTweener.Kill();
  textChangeTweener = engine::tween::Value(from, to, kCountSeconds, std::move(show))
                          .Eased(engine::Ease::Linear)
                          .InRealTime()
                          .OwnedBy(this);
}

// The reward comes at 2 seconds, shortly before the icon lands at 2.3.
void FloatAreaBase::FlyStar(const Node& star, Action reward, Action payAtOnce) {
  constexpr double kFlightSeconds = 2.3;
  constexpr double kRewardDelay = 2;
  FlyOne(star.Position(), kMiddleOfScreen, kFlightSeconds);
  payStar = std::move(payAtOnce);
  Timer::DelayAction(this, kRewardDelay, [this, reward = std::move(reward)] {
    // Cleared before the reward runs, so that quitting afterwards does not pay a second time.
    payStar = nullptr;
    reward();
  });
}

void FloatAreaBase::FlyOne(Vec3 from, Vec3 to, double seconds) {
  Node& icon = GetFlyObj();
  // Activated at once, or the next GetFlyObj would hand out the same icon.
  icon.SetActive(true);
  icon.SetPosition(from);
  engine::tween::Move(icon, to, seconds).Then([&icon] { icon.SetActive(false); });
}

void DiamondAreaController::Describe(engine::Fields<DiamondAreaController>& fields) {
  fields.Inherit<FloatAreaBase>().Method("TestAmountChange", &DiamondAreaController::TestAmountChange);
}

void DiamondAreaController::OnCreate() {
  instance() = this;
  UpdateAmount();
  CustomEventManager::OnListener(this, CustomEventNames::OnDiamondAmountChange,
                                 &DiamondAreaController::OnDiamondAmountChange);
}

void DiamondAreaController::UpdateAmount(const StuDiamondAmountChanging& data) {
  // A gain sends icons, while spending just counts the label down.
  if (data.before < data.after) Fly();
  // The tween yields fractions, which are rounded to whole diamonds: 6.6 shows as 7.
  Count(data.before, data.after, [this](double value) { UpdateAmount(static_cast<int>(std::lround(value))); });
}

void DiamondAreaController::UpdateAmount() { UpdateAmount(ArchiveSystem::DiamondAmount()); }

void DiamondAreaController::UpdateAmount(int after) { ExtensionTools::AssignText(textAmount, std::to_string(after)); }

// The reward opens a prompt, whereas the payment on quitting gives the 2 diamonds directly.
void DiamondAreaController::OnThreeStars(const Node& star) {
  constexpr int kStarDiamonds = 2;
  FlyStar(
      star, [] { InGameArouse::ArouseTripleDiamond(kStarDiamonds); },
      [] { CurrencySystem::ObtainDiamond(kStarDiamonds); });
}

void DiamondAreaController::TestAmountChange() {
  constexpr int kLimit = 10'000;
  if (engine::CurrentHost().debugBuild) CurrencySystem::ObtainDiamond(engine::Slot<engine::Random>().Below(kLimit));
}

void DollarAreaController::Describe(engine::Fields<DollarAreaController>& fields) {
  fields.Inherit<FloatAreaBase>().Method("TestAmountChange", &DollarAreaController::TestAmountChange);
}

void DollarAreaController::OnCreate() {
  instance() = this;
  UpdateAmount();
  CustomEventManager::OnListener(this, CustomEventNames::OnDollarAmountChange,
                                 &DollarAreaController::OnDollarAmountChange);
  // Dollars fly on an event of their own, so a rise in the balance does not by itself send icons.
  CustomEventManager::OnListener(this, CustomEventNames::OnDollarFly, &DollarAreaController::Fly);
}

void DollarAreaController::UpdateAmount(const StuDollarAmountChanging& data) {
  Count(data.before.RealValue, data.after.RealValue, [this](double value) { UpdateAmount(BigNumber(value)); });
}

void DollarAreaController::UpdateAmount() { UpdateAmount(ArchiveSystem::DollarAmount()); }

void DollarAreaController::UpdateAmount(BigNumber value) {
  ExtensionTools::AssignText(textAmount, value.ValueString());
}

void DollarAreaController::OnTwoStars(const Node& star, int64_t dollarAmount) {
  // One action serves as both reward and payment on quitting. It holds the amount by value because
  // it runs after this call has returned.
  const auto pay = [dollarAmount] { CurrencySystem::ObtainDollar(static_cast<double>(dollarAmount), true, false); };
  FlyStar(star, pay, pay);
}

void DollarAreaController::TestAmountChange() {
  constexpr int kLimit = 1'000'000;
  if (!engine::CurrentHost().debugBuild) return;
  CurrencySystem::ObtainDollar(engine::Slot<engine::Random>().Below(kLimit), true, false);
}

void FloatAreaController::OnCreate() {
  // Sets the closed state by hand, before an event has reported it.
  OnShopStatusChanged(false);
  CustomEventManager::OnListener(this, CustomEventNames::OnShopStatusChanged,
                                 &FloatAreaController::OnShopStatusChanged);
}

void FloatAreaController::OnShopStatusChanged(bool isOpen) { GetNode().Require<engine::Canvas>().ownOrder = isOpen; }

}  // namespace game
