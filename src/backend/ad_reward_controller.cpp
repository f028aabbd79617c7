#include "backend/ad_reward_controller.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Color;
using engine::DateTime;
using engine::Ease;
using engine::Sequence;
using engine::Vec3;

namespace tween = engine::tween;

constexpr Vec3 kSweepStart{-320, -80, 0};
constexpr Vec3 kSweepEnd{320, -80, 0};
constexpr double kSweepSeconds = 1.5;
/// Where each slot after the first begins.
constexpr std::array kSlotEdges{-275.0f, -182.0f, -86.0f, 78.0f, 172.0f, 266.0f};
constexpr int kBestSlot = 3;
constexpr int kBestMultiplier = 5;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

constexpr double kContinueDelaySeconds = 3;
constexpr std::chrono::seconds kClickTimeout{3};
constexpr float kPulseScale = 1.1f;
constexpr double kPulseSeconds = 0.5;
constexpr double kBlinkSeconds = 0.2;
constexpr int kBlinks = 2;

Color HighlightOf(int slot) { return slot == kBestSlot ? kRed : kGreen; }

void ShowAmount(engine::Text& text, int amount) { text.SetText(fmt::format("+{0}", amount)); }

engine::Tween Fade(engine::Ref<engine::Text> text, float from, float to) {
  return tween::Value<float>(from, to, kBlinkSeconds, [text](float alpha) { text->color.a = alpha; });
}

}  // namespace

void AdRewardController::Describe(engine::Fields<AdRewardController>& fields) {
  using Self = AdRewardController;
  fields.Inherit<SingletonComponent>()("continueButton", &Self::continueButton)("rewardText", &Self::rewardText);
  fields("coinImage", &Self::coinImage)("coinSprite", &Self::coinSprite)("baseReward", &Self::baseReward);
  fields("baseRewardAmount", &Self::baseRewardAmount)("indicator", &Self::indicator);
  fields("adDouble", &Self::adDouble)("adButton", &Self::adButton);
  fields.Method("ShowAd", &Self::ShowAd).Method("Hide", &Self::Hide);
}

void AdRewardController::OnCreate() {
  SingletonComponent::OnCreate();
  if (coinSprite) coinImage->sprite = coinSprite;
  for (engine::Text* text : adDouble->GetAllBelow<engine::Text>()) randomText.emplace_back(text);
  Sequence()
      .Append(tween::Scale(*adButton, kPulseScale, kPulseSeconds).Eased(Ease::Linear))
      .Append(tween::Scale(*adButton, 1, kPulseSeconds).Eased(Ease::Linear))
      .Forever();
}

void AdRewardController::OnEnable() {
  continueButton->SetActive(false);
  StartRoutine(ShowContinueLater());
  completed = false;
  clickTime = DateTime::Now() - kClickTimeout;
  ShowAmount(*baseReward, baseRewardAmount);
  indicator->SetLocalPosition(kSweepStart);
  indicatorSequence = Sequence()
                          .Append(tween::MoveLocal(*indicator, kSweepEnd, kSweepSeconds).Eased(Ease::InOutQuart))
                          .Append(tween::MoveLocal(*indicator, kSweepStart, kSweepSeconds).Eased(Ease::InOutQuart))
                          .Forever();
}

engine::Routine AdRewardController::ShowContinueLater() {
  co_await engine::Seconds(kContinueDelaySeconds);
  ShowContinue();
}

void AdRewardController::OnStep() {
  if (randomText.empty() || completed) return;
  if (const int slot = SlotAt(indicator->LocalPosition().x); slot != selectIndex) Highlight(slot);
}

int AdRewardController::SlotAt(float x) {
  if (x > kSweepEnd.x) return 0;
  return static_cast<int>(std::ranges::upper_bound(kSlotEdges, x) - kSlotEdges.begin());
}

void AdRewardController::Highlight(int slot) {
  selectIndex = slot;
  for (const auto& text : randomText) text->color = engine::kWhite;
  randomText.at(slot)->color = HighlightOf(slot);
  ShowAmount(*rewardText, SelectedReward());
}

int AdRewardController::SelectedReward() const {
  using Limits = std::numeric_limits<int>;
  const int64_t multiplier = kBestMultiplier - std::abs(selectIndex - kBestSlot);
  return static_cast<int>(std::clamp<int64_t>(baseRewardAmount * multiplier, Limits::min(), Limits::max()));
}

void AdRewardController::SetBaseRewardAmount(int amount) {
  baseRewardAmount = amount;
  ShowAmount(*baseReward, amount);
}

Vec3 AdRewardController::startPosition() const { return coinImage->GetNode().Position(); }

void AdRewardController::ShowAd() {
  if (selectIndex < 0 || (completed && DateTime::Now() - clickTime <= kClickTimeout)) return;
  indicatorSequence.Kill();
  completed = true;
  clickTime = DateTime::Now();
  const int amount = SelectedReward();
  ShowAmount(*baseReward, amount);
  const auto text = randomText.at(selectIndex);
  Sequence().Append(Fade(text, 1, 0)).Append(Fade(text, 0, 1)).Repeated(kBlinks).OwnedBy(this).Then([this, amount] {
    if (adRewardAction) adRewardAction(amount);
  });
}

void AdRewardController::Hide() {
  ShowAmount(*baseReward, baseRewardAmount);
  if (hideAction) hideAction(baseRewardAmount);
}

}  // namespace game
