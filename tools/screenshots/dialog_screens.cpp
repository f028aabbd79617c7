/*
 * Brings a fresh game to each dialog that is to be pictured. Most dialogs go through Opened, which
 * calls an opener and waits a moment. The rest have a function of their own, because they need a
 * restart, saved state or taps before the right view shows. Whatever a dialog reads from the save
 * or the host is set before the call or tap that brings it up.
 */
#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/dialogs/in_game_arouse.h"
#include "screenshots/screens.h"
#include "support/test_game.h"

namespace screenshots {
namespace {

using game::ArchiveSystem;
using game::DialogsManager;
using game::InGameArouse;
using test::TestGame;

/// A dialog that needs nothing but to be opened.
template <auto kOpen>
void Opened(TestGame& game) {
  // The opener is a template argument because Screen takes a plain function pointer, which could
  // not carry a captured one.
  kOpen();
  game.Wait(700ms);
}

// The flag is cleared before the restart, because the offline reward has to stay open, both for
// its own picture and for Sign, which taps its Claim button.
void Offline(TestGame& game) {
  game.dismissWelcome = false;
  game.Restart(50h);
  game.Wait(500ms);
}

// The sign-in is recorded first, so that it is already there when Offline restarts the game.
// Claiming the reward then makes way for the next dialog.
void Sign(TestGame& game) {
  ArchiveSystem::SignIn(0);
  Offline(game);
  game.Tap("DialogCanvas/DialogOfflineReward/Panel/Claim");
  game.Wait(2s);
}

void Map(TestGame& game) {
  ArchiveSystem::SetCurrentLevel(3);
  game.OpenMap();
}

// Taps Next once a second until the answers show, so the number of lines doesn't matter. If they
// show after the first wait, nothing is tapped. A conversation that never reaches its answers
// would keep this loop running.
void Talk(TestGame& game) {
  DialogsManager::OpenSmokerTalking(nullptr);
  const std::string panel = "DialogCanvas/DialogSmokerTalking/Panel/";
  for (game.Wait(1s); !TestGame::IsShown(panel + "Answers"); game.Wait(1s)) game.Tap(panel + "Next");
}

/// The longest of the settings' notes.
void NoBrowser(TestGame& game) {
  DialogsManager::OpenDialogSetting();
  game.Wait(700ms);
  // Has to come before the tap, since the note appears only when the address can't be opened.
  game.host.opensAddresses = false;
  game.Tap("DialogCanvas/DialogSetting/Panel/Terms");
  game.Wait(200ms);
}

// The free DoubleGain is marked as obtained before the dialog opens, so that it opens in its paid
// form.
void OpenPaidBooster() {
  ArchiveSystem::SetBoosterFreeObtained({game::BoosterType::DoubleGain});
  InGameArouse::ArouseBooster(game::BoosterType::DoubleGain, {});
}

void OpenLockTip() {
  InGameArouse::ArouseLockTip(game::ExtensionTools::Translation("1068"),
                              engine::Fill(game::ExtensionTools::Translation("1093"), 6));
}

}  // namespace

std::vector<Screen> DialogScreens() {
  return {
      {"settings", Opened<[] { DialogsManager::OpenDialogSetting(); }>},
      {"settings_no_browser", NoBrowser},
      {"offline", Offline},
      {"sign_in", Sign},
      {"map", Map},
      {"diamonds", Opened<[] { InGameArouse::ArouseTripleDiamond(2); }>},
      {"booster_free", Opened<[] { InGameArouse::ArouseBooster(game::BoosterType::LargerBlade, {}); }>},
      {"booster_paid", Opened<OpenPaidBooster>},
      {"lock_tip", Opened<OpenLockTip>},
      {"not_saved", Opened<[] { DialogsManager::OpenDialog(game::DialogsNames::DialogSaveTrouble); }>},
      {"dealer", Opened<[] { InGameArouse::ArouseDrugRV(true, {}); }>},
      {"customer", Opened<[] { DialogsManager::OpenDialog(game::DialogsNames::DialogSmoker); }>},
      {"conversation", Talk},
      {"level_complete", Opened<[] { DialogsManager::OpenDialogNextLevel(1); }>},
  };
}

}  // namespace screenshots
