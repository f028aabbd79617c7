/*
 * Runs the offers that appear during play, from filling the window to carrying out the player's
 * choice. SetContent stores the offer, and the video, diamond and free buttons then all lead to
 * OnOptComplete, which closes the dialog and runs the stored action. SetContent therefore has to
 * come before any button is used. The derived dialogs choose which buttons are visible or add a
 * step after acceptance.
 */
#include "interface/dialogs/in_game_prompts.h"

#include <algorithm>

#include "core/save/archive_system.h"
#include "core/services/ads_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/dialogs/dialogs_manager.h"

namespace game {

void DialogInGameBase::Describe(engine::Fields<DialogInGameBase>& fields) {
  using Self = DialogInGameBase;
  fields.Inherit<DialogsBase>()("textTitle", &Self::textTitle)("textDescription", &Self::textDescription);
  fields("textDiamondAmount", &Self::textDiamondAmount)("imageIcon", &Self::imageIcon)("videoLog", &Self::videoLog);
  fields.Method("OnVideoBtnClick", &Self::OnVideoBtnClick).Method("OnDiamondBtnClick", &Self::OnDiamondBtnClick);
  fields.Method("OnFreeBtnClick", &Self::OnFreeBtnClick);
}

void DialogInGameBase::OnCreate() {
  DialogsBase::OnCreate();
  panel = &GetNode().At("Panel");
}

// Only the panel is hidden, not the dialog itself, so the offer stays open and its content is kept
// while it is covered.
void DialogInGameBase::OnLateStep() { panel->SetActive(!DialogCanvasController::IsPromptCovered()); }

void DialogInGameBase::SetContent(StuInGameArouseData data, std::string log) {
  textTitle->SetText(data.title);
  textDescription->SetText(data.description);
  textDiamondAmount->SetText(std::to_string(data.diamondAmount));
  // Without an icon the image keeps its present sprite and size.
  if (data.icon) {
    imageIcon->sprite = data.icon;
    imageIcon->UseNativeSize();
  }
  contentData = std::move(data);
  videoLog = std::move(log);
}

void DialogInGameBase::OnVideoBtnClick() {
  AdsSystem::OfferVideo(this, videoLog, [this] { OnOptComplete(); });
}

void DialogInGameBase::OnDiamondBtnClick() {
  // Having exactly the price is enough: 10 diamonds at a price of 10 are accepted and leave 0.
  // With fewer, the click does nothing and the dialog stays open.
  if (ArchiveSystem::DiamondAmount() < contentData.diamondAmount) return;
  ArchiveSystem::SetDiamondAmount(ArchiveSystem::DiamondAmount() - contentData.diamondAmount);
  OnOptComplete();
}

void DialogInGameBase::OnFreeBtnClick() {
  OnOptComplete();
  // The callback is emptied before it runs, so one free offer is recorded only once.
  RunIfSet(std::exchange(freeCallback, nullptr));
}

void DialogInGameBase::OnOptComplete() {
  OnClose();
  // A copy is run, because the action may fill this dialog again and so replace contentData while
  // it is still executing.
  RunIfSet(Action(contentData.complete));
}

void DialogBoosterController::Describe(engine::Fields<DialogBoosterController>& fields) {
  using Self = DialogBoosterController;
  fields.Inherit<DialogInGameBase>()("videoBtn", &Self::videoBtn)("diamondBtn", &Self::diamondBtn)("freeBtn",
                                                                                                   &Self::freeBtn);
}

void DialogBoosterController::SetButtons(BoosterType type) {
  // The list holds the kinds whose free turn has been used; a kind that is not in it is still
  // free.
  const bool isFree = std::ranges::count(ArchiveSystem::BoosterFreeObtained(), type) == 0;
  videoBtn->SetActive(!isFree);
  diamondBtn->SetActive(!isFree);
  freeBtn->SetActive(isFree);
  if (!isFree) return;
  // The free turn is used up on acceptance, not on showing, so a player who ignores the offer gets
  // it free again. The list is read afresh at that moment to keep entries added since.
  freeCallback = [type] {
    auto obtained = ArchiveSystem::BoosterFreeObtained();
    obtained.push_back(type);
    ArchiveSystem::SetBoosterFreeObtained(obtained);
  };
}

// Sets the two texts only; no action is stored, as this window just informs.
void DialogLockTipController::SetContent(std::string title, std::string lockLevel) {
  textTitle->SetText(std::move(title));
  textDescription->SetText(std::move(lockLevel));
}

void DialogDrugRVController::Describe(engine::Fields<DialogDrugRVController>& fields) {
  using Self = DialogDrugRVController;
  fields.Inherit<DialogInGameBase>()("videoBtn", &Self::videoBtn)("diamondBtn", &Self::diamondBtn)("tradeBtn",
                                                                                                   &Self::tradeBtn);
}

void DialogDrugRVController::SetStatus(bool isFirst) {
  videoBtn->SetActive(isFirst);
  diamondBtn->SetActive(isFirst);
  tradeBtn->SetActive(!isFirst);
}

void DialogSmokerController::OnOptComplete() {
  // The base closes this offer and runs its action first, so the conversation opens after the
  // offer has been closed.
  DialogInGameBase::OnOptComplete();
  DialogsManager::OpenSmokerTalking(smoker);
}

}  // namespace game
