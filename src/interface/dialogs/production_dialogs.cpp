/*
 * Handles the speed-up offer and the list of porter upgrades, both paid for by watching a video.
 * Rows of the porter list keep no upgrade state of their own: they read it from the saved data and
 * MachineAreaManager whenever they are drawn. The list redraws its rows each time it is enabled,
 * and a row redraws itself after its upgrade. Closing is shared through a signal on
 * MachineAreaManager, which this dialog both listens to and emits.
 */
#include "interface/dialogs/production_dialogs.h"

#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/menu_ad_system.h"

namespace game {

void DialogMenuAdSpeedUpController::Describe(engine::Fields<DialogMenuAdSpeedUpController>& fields) {
  fields.Inherit<DialogsBase>().Method("OnSpeedUpBtnClick", &DialogMenuAdSpeedUpController::OnSpeedUpBtnClick);
}

void DialogMenuAdSpeedUpController::OnSpeedUpBtnClick() {
  // The speed-up is granted in the video's callback, so a click alone changes nothing.
  AdsSystem::OfferVideo(this, AdLogs::video_speed_up, [this] {
    MenuAdSystem::Instance()->SpeedUp();
    OnClose();
  });
}

void HamalUpgradeItem::Describe(engine::Fields<HamalUpgradeItem>& fields) {
  using Self = HamalUpgradeItem;
  fields("myHamalID", &Self::myHamalID)("myUnlockAreaID", &Self::myUnlockAreaID);
  fields("hamalNameText", &Self::hamalNameText)("upgradeButton", &Self::upgradeButton)("buttonText", &Self::buttonText);
  fields("hamalICon", &Self::hamalICon)("buttonBg", &Self::buttonBg)("bg", &Self::bg);
  fields("forkliftIcon", &Self::forkliftIcon)("bgs", &Self::bgs)("buttonBgs", &Self::buttonBgs);
}

void HamalUpgradeItem::OnCreate() {
  ExtensionTools::SetOnClick(upgradeButton, [this] { OnClickUpgradeButton(); }, this);
  // The name is looked up by ID: porter 2 uses the key Hamal_Upgrade_Normal_2.
  hamalNameText->SetText(ExtensionTools::Translation(fmt::format("Hamal_Upgrade_Normal_{0}", myHamalID)));
}

void HamalUpgradeItem::OnClickUpgradeButton() {
  // The button stays interactable on an upgraded row, so this check is what keeps a second video
  // from being offered there.
  if (!IsAvailable() || IsUpgraded()) return;
  AdsSystem::OfferVideo(this, AdLogs::video_hamal_upgrade, [this] {
    MachineAreaManager::Instance()->UpgradeHamal(myHamalID);
    SetButtonState();
  });
}

void HamalUpgradeItem::SetButtonState() {
  upgradeButton->SetInteractable(IsAvailable());
  // Tested first because IsAvailable is also false once the packer is bought; in the other order
  // every row would ask for an area to be unlocked instead of showing MAX.
  if (ArchiveSystem::IsBoughtMachinePacker()) {
    hamalICon->sprite = forkliftIcon;
    Show(Look::Off, "MAX");
  } else if (!IsAvailable()) {
    Show(Look::Off, fmt::format("Need Unlock Area{0}", myUnlockAreaID));
  } else if (!IsUpgraded()) {
    Show(Look::Offered, "<sprite=0>" + ExtensionTools::Translation("Hamal_Upgrade"));
  } else {
    Show(Look::Upgraded, "MAX");
  }
}

void HamalUpgradeItem::Show(Look look, std::string label) {
  buttonText->SetText(std::move(label));
  // The look is the index into both lists: Off is 0, Offered 1, Upgraded 2. Each list needs three
  // sprites, or at() throws.
  bg->sprite = bgs.at(static_cast<size_t>(look));
  buttonBg->sprite = buttonBgs.at(static_cast<size_t>(look));
}

bool HamalUpgradeItem::IsAvailable() const {
  // Buying the packer ends the upgrades of all porters, even in unlocked areas.
  return MachineAreaManager::IsUnlocked(myUnlockAreaID) && !ArchiveSystem::IsBoughtMachinePacker();
}

// Porter IDs start at 1 and the list at 0, so porter 1 reads entry 0.
bool HamalUpgradeItem::IsUpgraded() const { return PlayerData::MachineAreaData().HamalsUpgradeList.at(myHamalID - 1); }

void DialogHamalUpgradeController::Describe(engine::Fields<DialogHamalUpgradeController>& fields) {
  fields.Inherit<DialogsBase>()("hamalUpgradeItems", &DialogHamalUpgradeController::hamalUpgradeItems);
}

void DialogHamalUpgradeController::OnCreate() {
  DialogsBase::OnCreate();
  // Lets other code close this dialog by emitting the signal, without knowing the dialog.
  MachineAreaManager::Instance()->CloseHamalUpgradeAction.Connect(this, [this] { OnClose(); });
}

void DialogHamalUpgradeController::OnCloseBtnClick() {
  OnClose();
  // This dialog is connected to the signal too, so OnClose has to bear being called again for the
  // same click.
  MachineAreaManager::Instance()->CloseHamalUpgradeAction.Emit();
}

void DialogHamalUpgradeController::Init() {
  // Areas and upgrades may have changed since the last showing, so every row is worked out anew.
  for (const auto row : hamalUpgradeItems) row->Init();
}

}  // namespace game
