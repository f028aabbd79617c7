#pragma once

#include "engine/scene/node.h"
#include "interface/dialogs/dialog_callback.h"

namespace game {

/// The way to open a dialog. No automatic interstitial comes while one is open.
class DialogsManager {
 public:
  using Callback = const DialogCallback&;

  static void OpenDialog(DialogsNames name, Callback onOpen = {}, Callback onClosed = {});
  static void CloseDialog(DialogsNames name);

  static void OpenDialogSetting(Callback onOpen = {}, Callback onClosed = {});
  static void OpenDialogNextLevel(int next, Callback onOpen = {}, Callback onClosed = {});
  static void OpenDialogMaps(Callback onOpen = {}, Callback onClosed = {});
  /// Does nothing in the very first run.
  static void OpenDialogOfflineReward(Callback onOpen = {}, Callback onClosed = {});
  static void OpenDialogSign(Callback onOpen = {}, Callback onClosed = {});
  static void OpenMenuAdSpeedUp(Callback onOpen = {}, Callback onClosed = {});
  static void OpenDialogHamalUpgrade(Callback onOpen = {}, Callback onClosed = {});
  static void OpenSmokerTalking(engine::Ref<engine::Node> smoker, Callback onOpen = {}, Callback onClosed = {});

  /// Whether the offer of a booster from the field is up.
  static bool BoosterDialogShow();
  static void SetBoosterDialogShow(bool shown);
};

}  // namespace game
