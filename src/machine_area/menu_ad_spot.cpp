/*
 * Takes the speed-up button through its offer, its effect and its pause. The windows are
 * timestamps in the shared SpeedUpData, which the routines check once a second. When an offer or
 * an effect runs out, Hide sets the pause and hands control to MenuAdSystem, which picks the next
 * state. A click stops the offer's routine and starts a video, whose result either begins the
 * effect or resumes the offer.
 */
#include "machine_area/menu_ad_spot.h"

#include "core/framework/extension_tools.h"
#include "core/framework/helper.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/menu_ad_system.h"

namespace game {

void MenuAdSpot::Describe(engine::Fields<MenuAdSpot>& fields) {
  fields("MyButton", &MenuAdSpot::MyButton)("AutoHideInterval", &MenuAdSpot::AutoHideInterval);
  fields("EffectiveDuration", &MenuAdSpot::EffectiveDuration)("Continuous", &MenuAdSpot::Continuous);
  fields("MinHideDuration", &MenuAdSpot::MinHideDuration)("MaxHideDuration", &MenuAdSpot::MaxHideDuration);
}

void MenuAdSpot::OnCreate() {
  // Without a lasting effect, the end of the window comes out one second before the present.
  if (!Continuous) EffectiveDuration = -1;
}

void MenuAdSpot::OnClickConfirm() { MyButton->SetInteractable(false); }

engine::Routine MenuAdSpot::Show(const BaseAdSpotData* data, Action start, Action end) {
  MyButton->SetInteractable(true);
  RunIfSet(start);
  while (data->IsShow()) co_await engine::Seconds(1);
  RunIfSet(end);
  Hide();
}

engine::Routine MenuAdSpot::ContinuousEffective(const BaseAdSpotData* data, Action start, Action end,
                                                Action countdown) {
  // Without a lasting effect, `start`, `end` and `countdown` are all skipped and the button just
  // hides.
  if (Continuous) {
    MyButton->SetInteractable(false);
    RunIfSet(start);
    while (data->IsEffective()) {
      // Runs before the wait, so the text is right from the first second on.
      RunIfSet(countdown);
      co_await engine::Seconds(1);
    }
    RunIfSet(end);
  }
  Hide();
}

void MenuAdSpot::Hide() {
  GetNode().SetActive(false);
  const int64_t now = Helper::Time();
  const int pause = engine::Slot<engine::Random>().Between(MinHideDuration, MaxHideDuration);
  // Must precede SetMenuAdHide, which reads this window to choose the state. At time 1000 with a
  // pause of 30, the button is away until 1030.
  MenuAdSystem::SpeedUpData().SetHideInterval(now, now + pause);
  MyButton->SetInteractable(true);
  MenuAdSystem::Instance()->SetMenuAdHide();
}

void MenuAdSpeedUp::Describe(engine::Fields<MenuAdSpeedUp>& fields) {
  fields.Inherit<MenuAdSpot>()("countDownText", &MenuAdSpeedUp::countDownText)("tipText", &MenuAdSpeedUp::tipText);
}

void MenuAdSpeedUp::OnCreate() {
  MenuAdSpot::OnCreate();
  ExtensionTools::SetOnClick(MyButton, [this] { MyOnClickAction(); }, this);
}

void MenuAdSpeedUp::OnClickConfirm() {
  // The answer comes after the video, when the button may be gone, so the callback checks its
  // reference first.
  AdsSystem::GameShowRewardVideoAd(AdLogs::video_speed_up, [self = engine::Ref(this)](int result, const std::string&) {
    if (!self) return;
    if (result == kAdSuccess) {
      self->OnEffective();
      self->MenuAdSpot::OnClickConfirm();
    } else if (!self->effectiveCoroutine.IsRunning()) {
      // The click stopped the offer's routine, so without a reward it has to be started again,
      // unless an effect is running.
      self->RunShow();
    }
  });
}

void MenuAdSpeedUp::MyOnClickAction() {
  // Stops the offer's routine, which could otherwise hide the button during the video.
  MenuAdSpot::MyOnClickAction();
  OnClickConfirm();
}

void MenuAdSpeedUp::OnShow() {
  BaseAdSpotData& data = MenuAdSystem::SpeedUpData();
  // Only a pause or a first showing opens a new window. An offer still running keeps its end, so
  // showing it again does not prolong it.
  if (data.IsHide() || data.ShowEndTimestamp == BaseAdSpotData::kNeverShown) {
    data.SetShowInterval(Helper::Time() + AutoHideInterval);
  }
  RunShow();
}

void MenuAdSpeedUp::OnEffective() {
  BaseAdSpotData& data = MenuAdSystem::SpeedUpData();
  // An effect already running is not prolonged either. A new one is saved at once.
  if (!data.IsEffective()) {
    data.SetEffectiveInterval(Helper::Time() + EffectiveDuration);
    PlayerData::MachineAreaData().Save();
  }
  // The window is stored by now, so an inactive button can take up the effect when MenuAdSystem
  // next shows it.
  if (!GetNode().IsActive()) return;
  showCoroutine.Stop();
  effectiveCoroutine.Stop();
  effectiveCoroutine = StartRoutine(
      ContinuousEffective(&data, [this] { StartEffective(); }, EndEffective, [this] { CountDownAction(); }));
}

void MenuAdSpeedUp::RunShow() {
  if (!GetNode().IsActive()) return;
  showCoroutine.Stop();
  showCoroutine = StartRoutine(Show(&MenuAdSystem::SpeedUpData(), [this] { StartShow(); }, {}));
}

void MenuAdSpeedUp::StartEffective() {
  ShowCountDown(true);
  MachineAreaManager::Instance()->MenuAdSpeedUp();
}

void MenuAdSpeedUp::EndEffective() { MachineAreaManager::Instance()->ResetSpeedFactor(); }

void MenuAdSpeedUp::CountDownAction() {
  countDownText->SetText(Helper::CreateCountDownTillMinFormat(MenuAdSystem::SpeedUpData().EffectiveCountDown()));
}

void MenuAdSpeedUp::ShowCountDown(bool isCounting) {
  countDownText->GetNode().SetActive(isCounting);
  tipText->GetNode().SetActive(!isCounting);
}

}  // namespace game
