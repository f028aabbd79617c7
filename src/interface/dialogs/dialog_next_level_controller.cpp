/*
 * Shows one of two sets of nodes, chosen by isFull, and passes a press of the next button on to
 * SingleMapController.
 */
#include "interface/dialogs/dialog_next_level_controller.h"

#include "core/framework/custom_event_manager.h"
#include "interface/dialogs/single_map_controller.h"

namespace game {

void DialogNextLevelController::Describe(engine::Fields<DialogNextLevelController>& fields) {
  using Self = DialogNextLevelController;
  fields.Inherit<DialogsBase>()("objFull", &Self::objFull)("objNotFull", &Self::objNotFull);
  fields.Method("OnNextBtnClick", &Self::OnNextBtnClick);
}

void DialogNextLevelController::SetContent(bool isFull) {
  for (const auto part : objFull) part->SetActive(isFull);
  for (const auto part : objNotFull) part->SetActive(!isFull);
  allowNext = true;
}

void DialogNextLevelController::OnCloseBtnClick() {
  CustomEventManager::DispatchEvent(CustomEventNames::SetGamePlayState);
  OnClose();
}

void DialogNextLevelController::OnNextBtnClick() {
  // The flag is cleared before the call, so a second press while the dialog is still there does
  // nothing; SetContent arms it again.
  if (std::exchange(allowNext, false)) SingleMapController::GoToNextLevel(dialogName);
}

}  // namespace game
