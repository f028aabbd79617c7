#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/base/task.h"
#include "interface/dialogs/dialog_callback.h"

namespace game {

/// The canvas on which all dialogs live. It loads each once, and dims and blocks what is behind them.
class DialogCanvasController : public engine::Component, public HasInstance<DialogCanvasController> {
 public:
  static void Describe(engine::Fields<DialogCanvasController>& fields) {
    fields("preloadDialogs", &DialogCanvasController::preloadDialogs);
  }
  void OnCreate() override;

  /// Makes the canvas, once, and starts loading the dialogs that must open without a wait.
  static engine::Task<> Initialize();
  /// Makes the dialog, hidden, unless it exists.
  static engine::Task<> PreloadDialog(DialogsNames name);
  static engine::Task<> OpenDialog(DialogsNames name, DialogCallback onOpen, DialogCallback onClosed);
  static void CloseDialog(DialogsNames name, const DialogCallback& onClose = {}, bool withCallback = true);
  /// While blocked, no dialog takes a touch.
  static void SetBlock(bool status);
  /// Puts the overlay behind the foremost dialog that wants it, or away.
  static void CheckOverlay();
  static bool IsAnyShowing();
  /// In-play prompts give way to every other dialog, and to the windows that are watched here: the building panels,
  /// say. Whoever shows such windows says once how to tell that one of them is open.
  static void WatchCovers(engine::Owner owner, std::function<bool()> isAnyOpen);
  static bool IsPromptCovered();

  static void OnDialogAwake(DialogsBase& dialog);
  static void OnDialogDestroyed(const DialogsBase& dialog);

 private:
  void Prepare(DialogsBase& dialog);

  std::vector<DialogsNames> preloadDialogs;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> overlayBlocker;
};

}  // namespace game
