#include "interface/dialogs/dialog_setting_controller.h"

#include <algorithm>

#include "core/framework/extension_tools.h"
#include "core/platform_bridge/config.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "engine/base/host.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 9> lans{
    "English", "ChineseSimplified", "ChineseTraditional", "French", "German", "Japanese", "Korean", "Russian",
    "Spanish"};

}  // namespace

void DialogSettingController::Describe(engine::Fields<DialogSettingController>& fields) {
  using Self = DialogSettingController;
  fields.Inherit<DialogsBase>()("currentLan", &Self::currentLan)("changeLanBtn", &Self::changeLanBtn);
  fields("addDayBtn", &Self::addDayBtn)("note", &Self::note).Method("OnTOSBtnClick", &Self::OnTOSBtnClick);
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

void DialogSettingController::OnEnable() {
  note->GetNode().SetActive(false);
  MakeRoomForNote(false);
  ++notesShown;
}

void DialogSettingController::OnTOSBtnClick() { OpenPage(Config::GAME_TOS_URL()); }

void DialogSettingController::OnPrivacyBtnClick() { OpenPage(Config::GAME_PRIVACY_URL()); }

void DialogSettingController::OnFeedbackBtnClick() {
  // A computer without a mail program opens nothing, so the address is shown as well.
  const std::string mailbox = Config::FeedbackMailbox();
  ShowNote(engine::Fill(ExtensionTools::Translation("Setting_FeedbackTo"), mailbox));
  PelloraAppInteraction::FeedBack(mailbox);
}

engine::Task<> DialogSettingController::OpenPage(std::string address) {
  // A browser takes a moment to come up, and may not come at all: it may be missing, or refuse to run for the root
  // user. The note tells the player it is coming, or that it is not and where the page can be read instead.
  const int opening = ShowNote(ExtensionTools::Translation("Setting_Opening"));
  const bool opened = co_await engine::CurrentHost().OpenAddress(address);
  if (!opened && opening == notesShown) {
    ShowNote(engine::Fill(ExtensionTools::Translation("Setting_OpenFailed"), Config::WhereToRead(address)));
  }
}

int DialogSettingController::ShowNote(std::string text) {
  note->SetText(std::move(text));
  note->GetNode().SetActive(true);
  MakeRoomForNote(true);
  return ++notesShown;
}

// It grows upwards, so that the buttons below the note stay under the finger that pressed one of them.
void DialogSettingController::MakeRoomForNote(bool room) {
  auto& panel = note->GetNode().Parent()->Require<engine::UiRect>();
  const engine::Vec2 size = panel.Size();
  if (!authoredPanel) authoredPanel = {.size = size, .at = panel.AnchoredPosition()};
  const float noteHeight = note->GetNode().Require<engine::UiRect>().Size().y;
  panel.SetSize({size.x, authoredPanel->size.y - (room ? 0 : noteHeight)});
  panel.SetAnchoredPosition(authoredPanel->at + engine::Vec2(0, room ? noteHeight / 2 : 0));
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
