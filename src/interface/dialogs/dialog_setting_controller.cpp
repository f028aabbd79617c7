#include "interface/dialogs/dialog_setting_controller.h"

#include <algorithm>

#include "core/platform_bridge/config.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "engine/base/host.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 9> lans{
    "English", "ChineseSimplified", "ChineseTraditional", "French", "German", "Japanese", "Korean", "Russian",
    "Spanish"};

void OpenPage(const std::optional<std::string>& address) {
  if (address) engine::CurrentHost().OpenAddress(*address);
}

}  // namespace

void DialogSettingController::Describe(engine::Fields<DialogSettingController>& fields) {
  using Self = DialogSettingController;
  fields.Inherit<DialogsBase>()("currentLan", &Self::currentLan)("changeLanBtn", &Self::changeLanBtn);
  fields("addDayBtn", &Self::addDayBtn).Method("OnTOSBtnClick", &Self::OnTOSBtnClick);
  fields.Method("OnPrivacyBtnClick", &Self::OnPrivacyBtnClick).Method("OnFeedbackBtnClick", &Self::OnFeedbackBtnClick);
  fields.Method("OnChangeLanBtnClick", &Self::OnChangeLanBtnClick).Method("OnAddDayBtnClick", &Self::OnAddDayBtnClick);
}

void DialogSettingController::OnStart() {
  changeLanBtn->SetActive(engine::CurrentHost().debugBuild);
  addDayBtn->SetActive(engine::CurrentHost().debugBuild);
  const std::string& language = engine::Slot<engine::Localization>().CurrentLanguage();
  currentLan->SetText(language);
  const auto* found = std::ranges::find(lans, language);
  lanIndex = found != lans.end() ? static_cast<int>(found - lans.begin()) : -1;
}

void DialogSettingController::OnTOSBtnClick() { OpenPage(Config::GAME_TOS_URL()); }

void DialogSettingController::OnPrivacyBtnClick() { OpenPage(Config::GAME_PRIVACY_URL()); }

void DialogSettingController::OnFeedbackBtnClick() {
  if (const auto mailbox = Config::FeedbackMailbox()) PelloraAppInteraction::FeedBack(*mailbox);
}

void DialogSettingController::OnChangeLanBtnClick() {
  auto& localization = engine::Slot<engine::Localization>();
  lanIndex = (lanIndex + 1) % static_cast<int>(lans.size());
  localization.SetLanguage(lans[lanIndex]);
  currentLan->SetText(localization.CurrentLanguage());
}

void DialogSettingController::OnAddDayBtnClick() {
  ArchiveSystem::SetFirstLoginDateTime(ArchiveSystem::FirstLoginDateTime() - std::chrono::days(1));
}

}  // namespace game
