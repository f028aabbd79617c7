/*
 * Opens and closes dialogs on behalf of the rest of the game. The named openers all end in
 * OpenDialog, which adds the ad system's own callbacks to the caller's before handing over to
 * DialogCanvasController. Openers whose dialog needs content add a filling callback to onOpen, so
 * the content is set as part of opening. The booster flag is separate state that callers set and
 * read themselves; opening or closing a dialog here does not touch it.
 */
#include "interface/dialogs/dialogs_manager.h"

#include "core/economy/offline_reward_system.h"
#include "core/services/ads_system.h"
#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/dialogs/dialog_maps_controller.h"
#include "interface/dialogs/dialog_next_level_controller.h"
#include "interface/dialogs/dialog_smoker_talking_controller.h"
#include "interface/dialogs/reward_dialogs.h"

namespace game {
namespace {

struct BoosterPrompt {
  bool shown = false;
};

}  // namespace

void DialogsManager::OpenDialog(DialogsNames name, Callback onOpen, Callback onClosed) {
  // Going to DialogCanvasController directly would skip the two ad callbacks, and with them the
  // hold on automatic interstitials.
  DialogCanvasController::OpenDialog(name, onOpen + AdsSystem::GetDialogCallback(false),
                                     onClosed + AdsSystem::GetDialogCallback(true));
}

void DialogsManager::CloseDialog(DialogsNames name) { DialogCanvasController::CloseDialog(name); }

void DialogsManager::OpenDialogSetting(Callback onOpen, Callback onClosed) {
  OpenDialog(DialogsNames::DialogSetting, onOpen, onClosed);
}

void DialogsManager::OpenDialogNextLevel(int next, Callback onOpen, Callback onClosed) {
  // Only whether `next` is zero reaches the dialog: 1 and 5 give the same content, 0 the other
  // one.
  const auto fill =
      DialogCallback::With<DialogNextLevelController>([next](auto& dialog) { dialog.SetContent(next != 0); });
  OpenDialog(DialogsNames::DialogNextLevel, onOpen + fill, onClosed);
}

void DialogsManager::OpenDialogMaps(Callback onOpen, Callback onClosed) {
  const auto fill = DialogCallback::With<DialogMapsController>(&DialogMapsController::InitPosition);
  OpenDialog(DialogsNames::DialogMaps, onOpen + fill, onClosed);
}

void DialogsManager::OpenDialogOfflineReward(Callback onOpen, Callback onClosed) {
  // When showing is not allowed, neither onOpen nor onClosed runs, so a caller must not wait for
  // them.
  if (!OfflineRewardSystem::allowShow()) return;
  const auto fill = DialogCallback::With<DialogOfflineRewardController>(&DialogOfflineRewardController::SetContent);
  OpenDialog(DialogsNames::DialogOfflineReward, onOpen + fill, onClosed);
}

void DialogsManager::OpenDialogSign(Callback onOpen, Callback onClosed) {
  OpenDialog(DialogsNames::DialogSign, onOpen, onClosed);
}

void DialogsManager::OpenMenuAdSpeedUp(Callback onOpen, Callback onClosed) {
  OpenDialog(DialogsNames::DialogMenuAdSpeedUpController, onOpen, onClosed);
}

void DialogsManager::OpenDialogHamalUpgrade(Callback onOpen, Callback onClosed) {
  OpenDialog(DialogsNames::DialogHamalUpgradeController, onOpen, onClosed);
}

void DialogsManager::OpenSmokerTalking(engine::Ref<engine::Node> smoker, Callback onOpen, Callback onClosed) {
  const auto fill =
      DialogCallback::With<DialogSmokerTalkingController>([smoker](auto& dialog) { dialog.SetContent(smoker); });
  OpenDialog(DialogsNames::DialogSmokerTalking, onOpen + fill, onClosed);
}

// Reader and writer share one BoosterPrompt through its type; it starts as not shown.
bool DialogsManager::BoosterDialogShow() { return engine::Slot<BoosterPrompt>().shown; }

void DialogsManager::SetBoosterDialogShow(bool shown) { engine::Slot<BoosterPrompt>().shown = shown; }

}  // namespace game
