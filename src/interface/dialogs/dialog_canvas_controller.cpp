/*
 * Loads, opens, closes and stacks the dialogs that live under one canvas. A dialog's prefab is
 * instantiated at the first request, registers through OnDialogAwake, and is found again by name
 * until OnDialogDestroyed. The canvas has to exist before a dialog is opened, because the static
 * methods reach it through instance(). The registry lies in an engine slot and not in the canvas
 * object.
 */
#include "interface/dialogs/dialog_canvas_controller.h"

#include <algorithm>

#include "core/framework/custom_event_manager.h"
#include "core/services/addressable_system.h"
#include "core/services/ads_system.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_prompts.h"
#include "machine_area/menu_ad_system.h"

namespace game {
namespace {

struct Cover {
  engine::Owner owner;
  std::function<bool()> isAnyOpen;
};

struct Registry {
  bool initialized = false;
  // Holds the dialogs that exist, open or closed; whether one is open is read from its node's
  // active state.
  std::map<DialogsNames, engine::Ref<DialogsBase>> DicOpenedDialogs;
  std::vector<Cover> covers;
};

auto& Dialogs() { return engine::Slot<Registry>().DicOpenedDialogs; }

/// The first machine comes with two offers, one after the other.
void OfferUpgrades() {
  DialogsManager::OpenMenuAdSpeedUp({}, [] {
    MenuAdSystem::Instance()->FirstShow();
    DialogsManager::OpenDialogHamalUpgrade();
  });
}

}  // namespace

void DialogCanvasController::OnCreate() {
  instance() = this;
  overlay = &GetNode().At("OverLay");
  overlayBlocker = &GetNode().At("OverLayBlocker");
  // Works through instance(), so it has to follow the assignment above.
  SetBlock(false);
  AdsSystem::WatchWindows(this, IsAnyShowing);
  CustomEventManager::OnListener(this, CustomEventNames::OnSavesFailing,
                                 [] { DialogsManager::OpenDialog(DialogsNames::DialogSaveTrouble); });
  CustomEventManager::OnListener(this, CustomEventNames::OnClipMachineUnlocked, OfferUpgrades);
  CustomEventManager::OnListener(this, CustomEventNames::OnOfflineRewardDue,
                                 [] { DialogsManager::OpenDialogOfflineReward(); });
  CustomEventManager::OnListener(this, CustomEventNames::OnSignRewardDue, [] { DialogsManager::OpenDialogSign(); });
}

engine::Task<> DialogCanvasController::Initialize() {
  // The flag is set before the load, so a second call returns at once, even while the canvas is
  // still loading.
  if (std::exchange(engine::Slot<Registry>().initialized, true)) co_return;
  co_await AddressableSystem::Instantiate("DialogCanvas");
  for (const DialogsNames name : instance()->preloadDialogs) PreloadDialog(name);
}

engine::Task<> DialogCanvasController::PreloadDialog(DialogsNames name) {
  const auto prefab = co_await AddressableSystem::LoadAsset<engine::Prefab>(std::string(engine::NameOf(name)));
  // Looked up after the wait: two requests for one dialog may both be loading, and the second to
  // finish must not make another copy.
  if (!Dialogs().contains(name)) engine::Instantiate(*prefab, &instance()->GetNode());
}

engine::Task<> DialogCanvasController::OpenDialog(DialogsNames name, DialogCallback onOpen, DialogCallback onClosed) {
  co_await PreloadDialog(name);
  // Throws if no dialog registered under this name, so the prefab's dialogName must match it.
  DialogsBase& dialog = *Dialogs().at(name);
  dialog.OnOpen([&] {
    // Prepare clears the callbacks of the last opening, so it has to run before the new ones are
    // added.
    instance()->Prepare(dialog);
    dialog.AddOnOpenedCallback(onOpen);
    dialog.AddOnClosedCallback(onClosed);
  });
}

void DialogCanvasController::CloseDialog(DialogsNames name, const DialogCallback& onClose, bool withCallback) {
  if (!Dialogs().contains(name)) return;
  DialogsBase& dialog = *Dialogs().at(name);
  dialog.OnClose(withCallback, [&] { dialog.AddOnClosedCallback(onClose); });
}

void DialogCanvasController::SetBlock(bool status) {
  instance()->GetNode().Require<engine::Canvas>().hitTest = !status;
}

void DialogCanvasController::CheckOverlay() {
  DialogCanvasController& canvas = *instance();
  const std::vector<engine::Node*> children = canvas.GetNode().Children();
  const auto foremost = std::find_if(children.rbegin(), children.rend(), [](const engine::Node* child) {
    const auto* dialog = child->Get<DialogsBase>();
    return dialog != nullptr && dialog->showOverlay && child->IsActiveSelf();
  });
  const bool isWanted = foremost != children.rend();
  canvas.overlay->SetActive(isWanted);
  canvas.overlayBlocker->SetActive(isWanted);
  if (!isWanted) return;
  // Take the children A, B, overlay, C, where B is the foremost that wants the overlay. The
  // overlay goes last, then B and C are moved behind it in turn, which gives A, overlay, B, C. The
  // loop skips the overlay, because moving it again would put it over B.
  canvas.overlay->MoveToLast();
  // base() points one past the child that was found, hence the minus one. The list is a copy, so
  // the moves do not disturb the loop.
  std::for_each(foremost.base() - 1, children.end(), [&canvas](engine::Node* child) {
    if (child != canvas.overlay.Get()) child->MoveToLast();
  });
}

bool DialogCanvasController::IsAnyShowing() {
  return std::ranges::any_of(Dialogs(), [](const auto& entry) { return entry.second->GetNode().IsActiveSelf(); });
}

void DialogCanvasController::WatchCovers(engine::Owner owner, std::function<bool()> isAnyOpen) {
  engine::Slot<Registry>().covers.push_back({owner, std::move(isAnyOpen)});
}

bool DialogCanvasController::IsPromptCovered() {
  // Dialogs of type DialogInGameBase are not counted, so one prompt does not cover another.
  const bool isDialogUp = std::ranges::any_of(Dialogs(), [](const auto& entry) {
    return entry.second->GetNode().IsActiveSelf() &&
           dynamic_cast<const DialogInGameBase*>(entry.second.Get()) == nullptr;
  });
  return isDialogUp || std::ranges::any_of(engine::Slot<Registry>().covers, [](const Cover& cover) {
           // IsGone is asked first, because isAnyOpen may reach into its owner.
           return !cover.owner.IsGone() && cover.isAnyOpen();
         });
}

// try_emplace keeps the first dialog of a name and ignores a later one.
void DialogCanvasController::OnDialogAwake(DialogsBase& dialog) { Dialogs().try_emplace(dialog.dialogName, &dialog); }

void DialogCanvasController::OnDialogDestroyed(const DialogsBase& dialog) {
  // Matched by address, so the end of an ignored double leaves the kept entry in place.
  std::erase_if(Dialogs(), [&dialog](const auto& entry) { return entry.second.Get() == &dialog; });
}

void DialogCanvasController::Prepare(DialogsBase& dialog) {
  if (dialog.showOverlay) {
    overlay->SetActive(true);
    overlay->MoveToLast();
  }
  overlayBlocker->SetActive(dialog.blockBgEvent);
  dialog.ClearAllCallback();
}

}  // namespace game
