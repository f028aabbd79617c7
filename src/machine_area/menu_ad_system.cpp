/*
 * Picks the button's state from the saved timestamps: effect, offer or pause. The button calls
 * back through SetMenuAdHide when a window ends, and a pause runs here, not on the button, whose
 * node is then inactive.
 */
#include "machine_area/menu_ad_system.h"

#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "machine_area/menu_ad_spot.h"

namespace game {

BaseAdSpotData& MenuAdSystem::SpeedUpData() { return PlayerData::MachineAreaData().StorageAdData.MenuSpeedUpAdData; }

void MenuAdSystem::Show(engine::Ref<MenuAdSpeedUp> button) {
  menuAdSpeedUp = button;
  // FirstShow skips this level check.
  if (ArchiveSystem::CurrentLevel() > 1) SetMenuAdSpeedUpState();
}

void MenuAdSystem::FirstShow() {
  if (menuAdSpeedUp) menuAdSpeedUp->GetNode().SetActive(true);
  SetMenuAdSpeedUpState();
}

void MenuAdSystem::SetMenuAdSpeedUpState() {
  if (!menuAdSpeedUp) return;
  // A pause that ran on would put the offer in the place of the countdown.
  StopDoCountDown();
  const BaseAdSpotData& data = SpeedUpData();
  menuAdSpeedUp->GetNode().SetActive(!data.IsHide());
  // Tested before the offer, so a running effect wins if both windows are open.
  if (data.IsEffective()) {
    menuAdSpeedUp->OnEffective();
  } else if (data.IsShow()) {
    menuAdSpeedUp->OnShow();
  } else {
    menuAdSpeedUpCoroutine = StartRoutine(DoCountDown());
  }
}

void MenuAdSystem::SpeedUp() {
  if (menuAdSpeedUp) menuAdSpeedUp->OnEffective();
}

engine::Routine MenuAdSystem::DoCountDown() {
  // With 30 seconds left it waits 30 times; with none left it goes straight on to the offer.
  for (int64_t left = SpeedUpData().HideEndTimestamp - Helper::Time(); left > 0; --left) co_await engine::Seconds(1);
  if (!menuAdSpeedUp) co_return;
  // Has to come before OnShow, which starts no routine on an inactive node.
  menuAdSpeedUp->GetNode().SetActive(true);
  menuAdSpeedUp->OnShow();
}

}  // namespace game
