/*
 * Keeps a timed income bonus running and draws the time left as a tank. The end time saved in
 * PlayerData is the shared state: the level, the countdown and the room for a refill are worked
 * out from its distance to now. Both ways of paying meet in SetAfterTimer, which moves the end
 * time on and restarts the repeated tick. Each tick redraws the panel until the time has run out;
 * EndBonus then clears the saved flag and stops the clock. ShowLevel feeds the bar, its effect and
 * OilCtrl from one amount between 0 and 1.
 */
#include "interface/home_base/gas_station_panel.h"

#include <algorithm>

#include "core/config/base_build_config.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "core/services/vesk_event_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "interface/home_base/gray_image_ctrl.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

using engine::DateTime;

/// GasStationPanel.prefab.yaml shows the same price and time.
constexpr int kRefillPrice = 20;
constexpr std::chrono::minutes kRefillTime{30};
constexpr std::chrono::minutes kRefillLimit{90};
constexpr std::chrono::minutes kFullTank{120};
constexpr int kMostCountedRefills = 3;
constexpr int kGasShopEvent = 2;
// Describe registers UpdateTime under this name, and the repeated call is started and cancelled by
// it, so these places have to agree.
constexpr std::string_view kTick = "UpdateTime";

engine::Duration TimeLeft() { return PlayerData::GasEarningsTime() - DateTime::Now(); }
bool HasRunOut() { return TimeLeft() <= engine::Duration::zero(); }
// A refill adds 30 minutes and the tank holds 120, so there is room while less than 90 are left;
// at exactly 90 the answer is no.
bool HasRoom() { return TimeLeft() < kRefillLimit; }
bool CanPay() { return ArchiveSystem::DiamondAmount() >= kRefillPrice; }

void SetLit(const engine::Node& node, bool on) { node.Require<GrayImageCtrl>().SetPressState(on); }

}  // namespace

void OilCtrl::Describe(engine::Fields<OilCtrl>& fields) { fields("bubbles", &OilCtrl::bubbles)("oil", &OilCtrl::oil); }

void OilCtrl::SetFillAmount(float amount) {
  // Heights of the oil's surface: its whole rise, where it starts, and where it begins to bubble.
  constexpr float totalCount = 111;
  constexpr float startCount = 20;
  constexpr float middleCount = 60;
  // For a half-full tank y is 20 + 111 * 0.5 = 75.5, and the bubbles show. They begin at an amount
  // of about 0.36, some 43 minutes of the 120.
  const float y = startCount + totalCount * amount;
  oil->SetAnchoredPosition({oil->AnchoredPosition().x, y});
  bubbles->SetActive(y > middleCount);
}

void GasStationPanel::Describe(engine::Fields<GasStationPanel>& fields) {
  using Self = GasStationPanel;
  fields("VideoBtn", &Self::VideoBtn)("GemBtn", &Self::GemBtn)("ProgBar", &Self::ProgBar)("ProgText", &Self::ProgText);
  fields("GainRectTrans", &Self::GainRectTrans)("GainContentText", &Self::GainContentText);
  fields("oilCtrl", &Self::oilCtrl)("barEffect", &Self::barEffect);
  fields.Method(kTick, &Self::UpdateTime);
}

void GasStationPanel::OnCreate() {
  BaseBuildPanel::OnCreate();
  CustomButtonSystem::AddListener(*VideoBtn, [this] { RefillByVideo(); });
  SetBtnsInteractable(false);
  // The end time may have passed before the panel is created. In that case the buttons light at
  // once; otherwise they stay grey until a tick tests the room.
  HasRunOut() ? EndBonus() : RestartClock();
  ShowGain();
  CustomEventManager::OnListener(this, CustomEventNames::OnDiamondAmountChange,
                                 &GasStationPanel::OnDiamondAmountChange);
}

void GasStationPanel::SetAfterTimer() {
  PlayerData::SetIsCanGetGasEarnings(true);
  PlayerData::SetGasEarningsVideoCount(std::min(PlayerData::GasEarningsVideoCount() + 1, kMostCountedRefills));
  // Time still left is kept: with 50 minutes to go, the new end is 80 minutes from now. A bonus
  // that ran out an hour ago counts from now and gets 30 minutes.
  PlayerData::SetGasEarningsTime(std::max(DateTime::Now(), PlayerData::GasEarningsTime()) + kRefillTime);
  ShowGain();
  RestartClock();
}

void GasStationPanel::UpdateTime() {
  if (HasRunOut()) {
    EndBonus();
    return;
  }
  const double secondsLeft = engine::TotalSeconds(TimeLeft());
  engine::LogInfo("当前总共的分钟数{}", secondsLeft / engine::TotalSeconds(std::chrono::minutes(1)));
  engine::LogInfo("{}", HasRoom() ? "没满了" : "满了");
  SetBtnsInteractable(HasRoom());
  ShowLevel(static_cast<float>(secondsLeft / engine::TotalSeconds(kFullTank)));
  ProgText->SetText(Helper::GetTimerString(DateTime::Now(), PlayerData::GasEarningsTime(), true));
}

void GasStationPanel::SetBtnsInteractable(bool on) {
  SetLit(VideoBtn->GetNode(), on);
  if (CanPay()) SetGemBtnLit(on);
}

void GasStationPanel::UpdateDiamondBtnStatus() {
  if (!CanPay()) {
    CustomButtonSystem::RemoveAllListeners(*GemBtn);
    return;
  }
  SetGemBtnLit(HasRoom());
  CustomButtonSystem::SetListener(*GemBtn, [this] { RefillByDiamonds(); });
}

void GasStationPanel::RefillByVideo() {
  if (!HasRoom()) return;
  AdsSystem::OfferVideo(this, AdLogs::video_add_gas, [this] {
    SetAfterTimer();
    VeskEventManager::Instance().LogEventShop(kGasShopEvent, "Ad");
    // Grey for the moment; the next tick sets the look again by the room that is left.
    SetLit(VideoBtn->GetNode(), false);
  });
}

void GasStationPanel::RefillByDiamonds() {
  // The listener depends on the balance alone and stays on while the tank is full, so the room has
  // to be tested at the press.
  if (!HasRoom() || !CanPay()) return;
  ArchiveSystem::SetDiamondAmount(ArchiveSystem::DiamondAmount() - kRefillPrice);
  VeskEventManager::Instance().LogEventShop(kGasShopEvent, "Diamond");
  SetAfterTimer();
  SetGemBtnLit(false);
}

void GasStationPanel::RestartClock() {
  // Each refill comes through here while the clock may be running, so the old repetition is
  // dropped before a new one starts.
  CancelRepeatedCall(kTick);
  RepeatCall(kTick, 0, 1);
}

void GasStationPanel::EndBonus() {
  CancelRepeatedCall(kTick);
  PlayerData::SetIsCanGetGasEarnings(false);
  ShowGain();
  ShowLevel(0);
  SetBtnsInteractable(true);
}

void GasStationPanel::ShowGain() {
  GainContentText->SetText(engine::Fill("{0}%", BaseBuildConfig::CurrentGasGain() * 100));
  GainRectTrans->Rebuild();
}

void GasStationPanel::ShowLevel(float amount) {
  constexpr float kBarLength = 505;
  // A device clock that is turned back can leave more in the tank than it holds.
  amount = engine::Clamp01(amount);
  ProgBar->SetFillAmount(amount);
  ProgText->GetNode().SetActive(amount > 0);
  barEffect->GetNode().SetActive(amount > 0);
  // The effect rides on the end of the bar: 30 minutes are an amount of 0.25, which puts it at
  // 126.25 of 505.
  barEffect->SetAnchoredPosition({amount * kBarLength, 0});
  oilCtrl->SetFillAmount(amount);
}

void GasStationPanel::SetGemBtnLit(bool on) {
  SetLit(GemBtn->GetNode(), on);
  SetLit(GemBtn->GetNode().At("Gem"), on);
}

}  // namespace game
