/*
 * Shows one store's capacity, level and next price, and buys the next level for dollars.
 * SetShowState takes the store's ID from the manager and fills the texts, the button and the
 * progress area; the other steps read that ID, so it is set before them. Upgrade raises the level
 * through the manager, pays, and draws the new state. A negative next amount from the manager
 * stands for a store at its last level.
 */
#include "interface/home_base/store_area_upgrade_panel.h"

#include "core/config/game_config_manager.h"
#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"

namespace game {

void StoreAreaUpgradePanel::Describe(engine::Fields<StoreAreaUpgradePanel>& fields) {
  using Self = StoreAreaUpgradePanel;
  fields("titleText", &Self::titleText)("capacityText", &Self::capacityText)("introduce1Text", &Self::introduce1Text);
  fields("upgradeButtonText", &Self::upgradeButtonText)("upgradeButton", &Self::upgradeButton);
  fields("progressCurrentLevelText", &Self::progressCurrentLevelText)("progress", &Self::progress);
  fields("progressCapacityAdditionText", &Self::progressCapacityAdditionText);
  fields("progressNextLevelText", &Self::progressNextLevelText);
}

void StoreAreaUpgradePanel::OnCreate() {
  ProductionPanel::OnCreate();
  ExtensionTools::SetOnClick(upgradeButton, [this] { Upgrade(); }, this);
}

void StoreAreaUpgradePanel::SetShowState() {
  currentStoreAreaID = Manager().CurrentUpgradeStoreAreaID;
  titleText->SetText(ExtensionTools::Translation(fmt::format("Store_Area_Name_{0}", currentStoreAreaID)));
  SetCapacityText();
  introduce1Text->SetText(Config().StoreAreaIntroduces1.at(currentStoreAreaID));
  SetButtonState();
  SetProgressAreaState();
  ResetProgress(*progress, Manager().GetTargetStoreAreaNextStoreAmount() < 0);
}

void StoreAreaUpgradePanel::SetButtonState() {
  const int next = Manager().GetTargetStoreAreaNextStoreAmount();
  // The price is looked up only while there is a next level.
  ExtensionTools::AssignText(upgradeButtonText, next < 0 ? kMax : std::to_string(Cost()));
  SetAvailable(*upgradeButton, next > 0 && CurrencySystem::CanConsumeDollar(Cost()));
}

void StoreAreaUpgradePanel::SetProgressAreaState() {
  const int level = Manager().GetTargetStoreAreaLevel();
  // With a last level of 5, level 3 shows 3, 4 and the gain, level 4 shows 4, the maximum and no
  // gain, and level 5 shows the maximum twice.
  const bool isNextLast = level + 1 >= Config().StoreAreaMaxLevel;
  // Has no meaning at the last level, where the text below leaves it out.
  const int gain = Manager().GetTargetStoreAreaNextStoreAmount() - Manager().GetTargetStoreAreaCurrentStoreAmount();
  progressCurrentLevelText->SetText(level < Config().StoreAreaMaxLevel ? LevelText(level) : kMax);
  progressNextLevelText->SetText(isNextLast ? kMax : LevelText(level + 1));
  progressCapacityAdditionText->SetText(isNextLast ? "" : fmt::format("+{0}", gain));
}

void StoreAreaUpgradePanel::SetCapacityText() {
  const int count = Manager().GetTargetStoreArea(currentStoreAreaID).GetWeedItemCount();
  capacityText->SetText(ExtensionTools::ToShortString(count) + "/" +
                        ExtensionTools::ToShortString(Manager().GetTargetStoreAreaCurrentStoreAmount()));
}

void StoreAreaUpgradePanel::Upgrade() {
  // Read before the level rises, because Cost goes by the current level and would then give the
  // price of the step after.
  const int64_t cost = Cost();
  if (!CurrencySystem::CanConsumeDollar(cost)) return;
  Manager().UpgradeStoreAreaLevel();
  CurrencySystem::ConsumeDollar(cost);
  PlayProgress(progress, Manager().GetTargetStoreAreaNextStoreAmount() < 0);
  SetProgressAreaState();
  SetCapacityText();
}

int64_t StoreAreaUpgradePanel::Cost() const {
  // IDs start at 1 and the list at 0, so store 1 reads entry 0.
  const auto& rows = GameConfigManager::Instance()->StoreAreaDataSos.at(currentStoreAreaID - 1)->StoreAreaDatas;
  return RowOf(rows, Manager().GetTargetStoreAreaLevel()).LevelUpConsume;
}

}  // namespace game
