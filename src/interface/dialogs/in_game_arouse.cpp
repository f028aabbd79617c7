/*
 * Builds the content of the prompts met during play and opens them through DialogsManager. Each
 * opener packs its values into a callback that fills the dialog once it opens, and adds it to the
 * caller's onOpen. The action to run on acceptance travels inside the content, so nothing is
 * granted here at the time of opening. The Leave methods close a prompt by name, without needing a
 * handle from the opener.
 */
#include "interface/dialogs/in_game_arouse.h"

#include "core/economy/booster_system.h"
#include "core/framework/extension_tools.h"
#include "core/framework/game_static_config.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/services/ad_logs.h"
#include "core/services/custom_logs.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_prompts.h"
#include "interface/dialogs/reward_dialogs.h"

namespace game {
namespace {

/// By `BoosterType`.
constexpr std::array kEntryEvents{CustomLogs::custom_Maxfansize_entry, CustomLogs::custom_Revenue_entry,
                                  CustomLogs::custom_Maxcapacity_entry, CustomLogs::custom_Maxpower_entry};

}  // namespace

// The callbacks are taken by value, unlike in the other openers: this coroutine suspends while the
// icon loads, and a reference to a default argument would be dangling by the time it resumes.
engine::Task<> InGameArouse::ArouseBooster(BoosterType type, Action onComplete, DialogCallback onOpen,
                                           DialogCallback onClosed) {
  StuInGameArouseData content{.title = ExtensionTools::Translation("1003"),
                              .description = BoosterSystem::GetBoosterName(type),
                              .diamondAmount = GameStaticConfig::InGameArouseDiamondConsume};
  // Stored in the content and run by the dialog on acceptance, whichever button was used. An empty
  // onComplete is skipped, and the booster is added all the same.
  content.complete = [type, onComplete] {
    RunIfSet(onComplete);
    BoosterSystem::Add(type);
  };
  // The dialog is opened only after the icon has arrived, so it never shows without its final
  // picture being set.
  content.icon = co_await BoosterSystem::GetBoosterIcon(type, BoosterIconStyle::Dialog);

  // Content and type are copied into the callback, which therefore does not depend on this
  // coroutine's frame.
  const auto fill = DialogCallback::With<DialogBoosterController>([content, type](DialogBoosterController& dialog) {
    dialog.SetContent(content, AdLogs::video_booster_collect);
    dialog.SetButtons(type);
    DialogsManager::SetBoosterDialogShow(true);
  });
  DialogsManager::OpenDialog(DialogsNames::DialogBooster, onOpen + fill, onClosed);
  // The type is used as an index into four entries, so a new BoosterType needs its event at the
  // same position; a value of 4 or more makes at() throw.
  PelloraAppInteraction::GameLogEvent(kEntryEvents.at(static_cast<size_t>(type)));
}

void InGameArouse::LeaveBooster() { DialogsManager::CloseDialog(DialogsNames::DialogBooster); }

void InGameArouse::ArouseLockTip(std::string title, std::string lockLevel, Callback onOpen, Callback onClosed) {
  // The strings are moved into the callback, which then owns them; it passes on copies and can run
  // more than once.
  const auto fill =
      DialogCallback::With<DialogLockTipController>([title = std::move(title), lockLevel = std::move(lockLevel)](
                                                        auto& dialog) { dialog.SetContent(title, lockLevel); });
  DialogsManager::OpenDialog(DialogsNames::DialogLockTip, onOpen + fill, onClosed);
}

void InGameArouse::LeaveLockTip() { DialogsManager::CloseDialog(DialogsNames::DialogLockTip); }

// Only the base amount is passed on, since the dialog works out the tripled one itself: 5 is
// offered as 5 or 15.
void InGameArouse::ArouseTripleDiamond(int amount, Callback onOpen, Callback onClosed) {
  const auto fill =
      DialogCallback::With<DialogMultiDiamondController>([amount](auto& dialog) { dialog.SetContent(amount); });
  DialogsManager::OpenDialog(DialogsNames::DialogMultiDiamond, onOpen + fill, onClosed);
}

void InGameArouse::ArouseDrugRV(bool isFirst, Action onComplete, Callback onOpen, Callback onClosed) {
  // No icon is given, so the dialog keeps the picture it already has.
  const StuInGameArouseData content{.title = ExtensionTools::Translation("1001"),
                                    .description = ExtensionTools::Translation("1002"),
                                    .diamondAmount = GameStaticConfig::InGameArouseDiamondConsume,
                                    .complete = std::move(onComplete)};
  // SetStatus picks the buttons after the content is in: the video and diamond ones for the first
  // trade, the trade one for later ones.
  const auto fill = DialogCallback::With<DialogDrugRVController>([content, isFirst](DialogDrugRVController& dialog) {
    dialog.SetContent(content, AdLogs::video_drugRV_collect);
    dialog.SetStatus(isFirst);
  });
  DialogsManager::OpenDialog(DialogsNames::DialogDrugRV, onOpen + fill, onClosed);
  PelloraAppInteraction::GameLogEvent(CustomLogs::custom_RV_entry);
}

void InGameArouse::LeaveDrugRV() { DialogsManager::CloseDialog(DialogsNames::DialogDrugRV); }

void InGameArouse::LeaveSmoker() { DialogsManager::CloseDialog(DialogsNames::DialogSmoker); }

}  // namespace game
