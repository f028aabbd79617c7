/*
 * Decides when play on an island begins and which buttons the display offers. An OnLevelPrepared
 * event clears isPlaying and puts the hint back; OnStep then watches for a press and sends
 * OnLevelStart, after which it stays idle until the next island. Both changes go through
 * SetIsPlaying, so the flag, the hint and its slide stay in step. OnCreate must run first, because
 * it saves the hint's resting place.
 */
#include "interface/hud/home_controller.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/base/host.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/dialogs/dialogs_manager.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/menu_ad_spot.h"
#include "machine_area/menu_ad_system.h"

namespace game {

void HomeController::Describe(engine::Fields<HomeController>& fields) {
  fields("slideBtn", &HomeController::slideBtn)("licenseMark", &HomeController::licenseMark);
  fields("testArea", &HomeController::testArea);
  fields("menuAdSpeedUp", &HomeController::menuAdSpeedUp)("hamalUpgradeButton", &HomeController::hamalUpgradeButton);
  fields.Method("OnSettingBtnClick", &HomeController::OnSettingBtnClick);
  fields.Method("OnLicenseBtnClick", &HomeController::OnLicenseBtnClick);
}

void HomeController::OnCreate() {
  slideBtn->SetActive(false);
  // Read before the first slide, since SetIsPlaying returns the hint to this place and measures
  // the drop from it.
  slideBtnPos = slideBtn->LocalPosition();
  CustomEventManager::OnListener(this, CustomEventNames::OnLevelPrepared, &HomeController::RecoverStatus);
  CustomEventManager::OnListener(this, CustomEventNames::OnLicenseUpdate, &HomeController::OnLicenseBtnUpdate);
  if (engine::CurrentHost().debugBuild) testArea->SetActive(true);

  ExtensionTools::SetOnClick(hamalUpgradeButton, [this] { OnClickHamalUpgradeButton(); }, this);
  hamalUpgradeButton->GetNode().SetActive(!ArchiveSystem::IsBoughtMachinePacker() && ArchiveSystem::CurrentLevel() > 1);
  MenuAdSystem::Instance()->Show(menuAdSpeedUp);
  MachineAreaManager::Instance()->CloseHamalUpgradeAction.Connect(this, [this] { SetHamalUpgradeButton(); });
}

void HomeController::OnStep() {
  if (isPlaying) return;
  // A prompt at the foot of a tall window rises above the hint's place, so the hint waits for every dialog to go.
  slideBtn->SetActive(!DialogCanvasController::IsAnyShowing());
  // A press that lands on the interface does not start the level, so the buttons stay usable while
  // the hint waits.
  if (!engine::Slot<engine::Pointer>().WasPressed() || Helper::IsTouchUi()) return;
  // The flag is set before the event goes out, so listeners already see IsPlaying as true and the
  // next step does not start the level again.
  SetIsPlaying(true);
  CustomEventManager::DispatchEvent(CustomEventNames::OnLevelStart);
}

void HomeController::SetIsPlaying(bool playing) {
  constexpr float SlideBtnDownOffset = 400;
  constexpr engine::tween::Speed kSlideSpeed{1300};
  isPlaying = playing;
  // A slide from the last start may still be running; left alive, it would pull the hint away from
  // the place restored below and then hide it.
  slide.Kill();
  slideBtn->SetActive(!DialogCanvasController::IsAnyShowing());
  if (!playing) {
    slideBtn->SetLocalPosition(slideBtnPos);
    return;
  }
  AdsSystem::ToggleBanner(1, AdLogs::banner_start_game);
  // The drop is counted from the saved place, not the present one: a hint resting at y = -300 ends
  // at -700.
  slide = engine::tween::MoveLocal(*slideBtn, engine::tween::Axis::Y, slideBtnPos.y - SlideBtnDownOffset, kSlideSpeed)
              .Eased(engine::Ease::InBack)
              .Then([this] { slideBtn->SetActive(false); });
}

void HomeController::OnSettingBtnClick() { DialogsManager::OpenDialogSetting(); }

void HomeController::OnLicenseBtnClick() {
  if (!DialogsManager::BoosterDialogShow()) CustomEventManager::DispatchEvent(CustomEventNames::ShowLicensePanel);
}

void HomeController::UpdateLicenseBtn() { licenseMark->SetActive(PlayerData::LicenseHadReward()); }

void HomeController::OnClickHamalUpgradeButton() {
  if (ArchiveSystem::IsBoughtMachinePacker()) return;
  // One callback hides the button outright, the other sets it again from the saved purchase.
  DialogsManager::OpenDialogHamalUpgrade([this] { hamalUpgradeButton->GetNode().SetActive(false); },
                                         [this] { SetHamalUpgradeButton(); });
}

void HomeController::SetHamalUpgradeButton() {
  hamalUpgradeButton->GetNode().SetActive(!ArchiveSystem::IsBoughtMachinePacker());
}

void HomeController::RecoverStatus(bool /*reload*/) {
  SetIsPlaying(false);
  // On every island, and after a restart too, so that the tip comes back on the second island and goes on any other.
  if (const auto areas = MachineAreaManager::Instance()) areas->SetUnlockClipMachineTip();
}

}  // namespace game
