/*
 * Shows a row of daily rewards and pays each out when its button is pressed. DialogSignController
 * gives each child of items a day by its place; the item then works out its look from the
 * archive's claims and the count of login days. A claim pays the reward, records the day and draws
 * the item anew.
 */
#include "interface/dialogs/dialog_sign_controller.h"

#include <algorithm>

#include "core/economy/currency_system.h"
#include "core/economy/sign_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/home_base/base_build_ui_manager.h"

namespace game {
namespace {

/// DialogSign.prefab.yaml shows the same amounts.
constexpr std::array<void (*)(), 7> kRewards{
    [] { CurrencySystem::ObtainDollar(2000, true, false); },
    [] { CurrencySystem::ObtainDiamond(10); },
    [] { ArchiveSystem::AddBoosterFreeTime(BoosterType::LargerBlade, 2); },
    [] { ArchiveSystem::AddBoosterFreeTime(BoosterType::InfinityCapacity, 3); },
    [] { CurrencySystem::ObtainDollar(20000, true, false); },
    [] { CurrencySystem::ObtainDiamond(50); },
    [] { BaseBuildUIManager::Instance().GetRoleByIndex(1); },
};

}  // namespace

void SingleSignItemController::Describe(engine::Fields<SingleSignItemController>& fields) {
  using Self = SingleSignItemController;
  fields("itemBg", &Self::itemBg)("buttonBg", &Self::buttonBg)("obtainedMark", &Self::obtainedMark);
  fields("textDay", &Self::textDay)("bgAchieved", &Self::bgAchieved)("bgNotAchieved", &Self::bgNotAchieved);
  fields("bgButtonEnable", &Self::bgButtonEnable)("bgButtonDisable", &Self::bgButtonDisable);
  fields.Method("OnButtonClick", &Self::OnButtonClick);
}

void SingleSignItemController::SetContent(int day) {
  index = day;
  textDay->SetText(engine::Fill(ExtensionTools::Translation("1092"), day + 1));
  UpdateStatus();
}

void SingleSignItemController::UpdateStatus() {
  constexpr float kClaimedShade = 200.0f / 255;
  const bool isClaimed = std::ranges::count(ArchiveSystem::SignTimes(), index) > 0;
  // A missed day stays open: with LoginDays at 2, days 0, 1 and 2 can be claimed unless they were
  // already.
  const bool canClaim = !isClaimed && SignSystem::LoginDays() >= index;
  obtainedMark->SetActive(isClaimed);
  // A claimed day and one still to come share the plain background; the claimed one is darkened
  // and loses its button, the other keeps a button that cannot be pressed.
  itemBg->sprite = canClaim ? bgAchieved : bgNotAchieved;
  itemBg->color = isClaimed ? engine::Color{kClaimedShade, kClaimedShade, kClaimedShade} : engine::kWhite;
  buttonBg->sprite = canClaim ? bgButtonEnable : bgButtonDisable;
  buttonBg->GetNode().Require<engine::Button>().SetInteractable(canClaim);
  buttonBg->GetNode().SetActive(!isClaimed);
}

void SingleSignItemController::OnButtonClick() {
  // Only the range is checked here, as UpdateStatus lets the button be pressed only when the day
  // can be claimed. For a day past 6, at throws before anything is recorded. Signing comes before
  // UpdateStatus, which reads the claims again.
  kRewards.at(index)();
  ArchiveSystem::SignIn(index);
  UpdateStatus();
}

void DialogSignController::OnCreate() {
  DialogsBase::OnCreate();
  int day = 0;
  for (const engine::Node* item : items->Children()) item->Require<SingleSignItemController>().SetContent(day++);
}

void DialogSignController::OnEnable() {
  CustomEventManager::DispatchEvent(CustomEventNames::OnShopStatusChanged, true);
}

void DialogSignController::OnCloseBtnClick() {
  OnClose();
  CustomEventManager::DispatchEvent(CustomEventNames::OnShopStatusChanged, false);
}

}  // namespace game
