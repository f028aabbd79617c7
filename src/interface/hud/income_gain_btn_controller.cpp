/*
 * Switches one button between offer and countdown, according to IncomeGainSystem. A click only
 * hands IncomeGainStart to OfferVideo; the look changes later, when OnIncomeGainStatusChanged
 * arrives. There is no per-step update here, so the shown time moves on only with that event.
 */
#include "interface/hud/income_gain_btn_controller.h"

#include "core/economy/income_gain_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace game {

void IncomeGainBtnController::Describe(engine::Fields<IncomeGainBtnController>& fields) {
  using Self = IncomeGainBtnController;
  fields("textGainTip", &Self::textGainTip)("textDurationTip", &Self::textDurationTip);
  fields("textTimer", &Self::textTimer)("buttonIncome", &Self::buttonIncome).Method("OnBtnClick", &Self::OnBtnClick);
}

void IncomeGainBtnController::OnCreate() {
  ShowOffer();
  // The tips are stored as finished strings, so they must be built again when the language
  // changes.
  engine::Slot<engine::Localization>().languageChanged.Connect(this, [this] { ShowOffer(); });
  UpdateBtnStatus();
  CustomEventManager::OnListener(this, CustomEventNames::OnIncomeGainStatusChanged,
                                 &IncomeGainBtnController::UpdateBtnStatus);
}

void IncomeGainBtnController::UpdateBtnStatus() {
  const bool isRunning = IncomeGainSystem::isCounting();
  if (isRunning) textTimer->SetText(IncomeGainSystem::TimerString());
  textTimer->GetNode().SetActive(isRunning);
  textDurationTip->GetNode().SetActive(!isRunning);
  buttonIncome->SetInteractable(!isRunning);
}

void IncomeGainBtnController::OnBtnClick() {
  AdsSystem::OfferVideo(this, AdLogs::video_income_gain_reward, IncomeGainSystem::IncomeGainStart);
}

void IncomeGainBtnController::ShowOffer() {
  // The rate is a fraction: 0.5 would read as +50%.
  const float percent = GameStaticConfig::IncomeGainRate * 100;
  textGainTip->SetText(engine::Fill("<color=#99fc33>+{0}%</color>{1}", percent, ExtensionTools::Translation("1017")));
  // The number gets its colour first and then fills the placeholder in the translated sentence, so
  // a translation can put it where its grammar needs it.
  const std::string minutes = engine::Fill("<color=#99fc33>{0}</color>", GameStaticConfig::IncomeGainDuration);
  textDurationTip->SetText(engine::Fill(ExtensionTools::Translation("1018"), minutes));
}

}  // namespace game
