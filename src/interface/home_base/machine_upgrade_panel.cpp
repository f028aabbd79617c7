/*
 * Fills a panel for the machine chosen in MachineAreaManager and sells it two separate kinds of
 * level. SetShowState stores the machine's ID and then draws everything; the cost and income
 * helpers read that ID, so it has to be set first. A purchase reads its cost, raises the level in
 * the manager, takes the dollars and redraws the texts that the level affects. The buttons are
 * redrawn through the base class when the manager signals a change of currency. A guide hand may
 * be shown on opening, and a press on either button removes it.
 */
#include "interface/home_base/machine_upgrade_panel.h"

#include "core/config/game_config_manager.h"
#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/plants/data_controller.h"
#include "machine_area/machine_area_guide_controller.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

// The guide controller may not exist, in which case there is nothing to hide.
void HideGuide() {
  if (const auto guide = MachineAreaGuideController::Instance()) guide->HideGuide();
}

}  // namespace

void MachineUpgradePanel::Describe(engine::Fields<MachineUpgradePanel>& fields) {
  using Self = MachineUpgradePanel;
  fields("machineIcon", &Self::machineIcon)("machineNameText", &Self::machineNameText);
  fields("upgradePriceIcon", &Self::upgradePriceIcon)("priceText", &Self::priceText);
  fields("priceAdditionText", &Self::priceAdditionText)("speedFactorText", &Self::speedFactorText);
  fields("priceButtonText", &Self::priceButtonText)("speedButtonText", &Self::speedButtonText);
  fields("upgradePriceButton", &Self::upgradePriceButton)("upgradeSpeedButton", &Self::upgradeSpeedButton);
  fields("speedLevelText", &Self::speedLevelText)("progress", &Self::progress);
  fields("progressCurrentPriceLevelText", &Self::progressCurrentPriceLevelText);
  fields("progressNextPriceLevelText", &Self::progressNextPriceLevelText);
  fields("progressPriceAdditionText", &Self::progressPriceAdditionText);
  fields("currentProgressPriceAdditionText", &Self::currentProgressPriceAdditionText);
  fields("priceIntroduce1Text", &Self::priceIntroduce1Text)("speedIntroduce1Text", &Self::speedIntroduce1Text);
  fields("guideHand", &Self::guideHand)("highestIcon", &Self::highestIcon);
}

void MachineUpgradePanel::OnCreate() {
  ProductionPanel::OnCreate();
  Manager().CurrentMachineHandleItemChange.Connect(this, [this](int /*machineID*/) { RefreshPriceText(); });
  ExtensionTools::SetOnClick(upgradePriceButton, [this] { UpgradePrice(); }, this);
  ExtensionTools::SetOnClick(upgradeSpeedButton, [this] { UpgradeSpeed(); }, this);
}

void MachineUpgradePanel::OnEnable() {
  // The base call runs SetShowState, so the panel is filled before the guide is considered.
  ProductionPanel::OnEnable();
  const auto guide = MachineAreaGuideController::Instance();
  const std::string& step = GameConfigManager::Instance()->MachineUpgrade;
  // The guide is due if its controller exists, this step has not been recorded yet and the current
  // level is at least 2. The controller is tested first because ShowGuide is called through it
  // below.
  const bool isDue =
      guide && !DataController::Instance().CheckMachineAreaGuidanceDicState(step) && ArchiveSystem::CurrentLevel() > 1;
  guideHand->SetActive(isDue);
  if (isDue) guide->ShowGuide(step, true);
}

void MachineUpgradePanel::ClosePanel() {
  ProductionPanel::ClosePanel();
  HideGuide();
}

void MachineUpgradePanel::SetShowState() {
  const bool isPacker = ArchiveSystem::IsBoughtMachinePacker();
  const int id = currentMachineID = Manager().CurrentUpgradeMachineID;
  highestIcon->SetActive(isPacker);
  machineNameText->SetText(MachineName(id));
  ShowIcon(machineIcon, "MachineIconAtlas", fmt::format("Machine_{0}", id));
  ShowIcon(upgradePriceIcon, "MachinePriceIconAtlas", engine::Fill("Machine_{0}_{1}", id, isPacker));
  priceIntroduce1Text->SetText(ExtensionTools::Translation(fmt::format("Machine_Introduce_1_{0}", id)));
  speedIntroduce1Text->SetText(ExtensionTools::Translation(fmt::format("Machine_Introduce_2_{0}", id)));
  RefreshPriceText();
  SetProgressAreaState();
  // Opening the panel also ends a fill still running from the last purchase. A negative next
  // addition stands for the last level and leaves the bar full.
  ResetProgress(*progress, Manager().GetTargetMachineNextPriceAddition() < 0);
  SetButtonState();
  SetSpeedLevelText();
}

// Draws both buttons by one rule. A negative next value means that there is no further level and
// shows MAX; with a value of exactly 0 the cost is shown, but the button stays grey.
void MachineUpgradePanel::SetButtonState() {
  const auto show = [](const engine::Button& button, engine::Ref<engine::Text> label, int64_t cost, float next) {
    ExtensionTools::AssignText(label, next < 0 ? kMax : DollarText(cost));
    SetAvailable(button, next > 0 && CurrencySystem::CanConsumeDollar(cost));
  };
  show(*upgradePriceButton, priceButtonText, PriceCost(), Manager().GetTargetMachineNextPriceAddition());
  show(*upgradeSpeedButton, speedButtonText, SpeedCost(), Manager().GetTargetMachineNextSpeedFactor());
}

void MachineUpgradePanel::RefreshPriceText() {
  // A change of the handled item can arrive while the panel is hidden. It can be ignored then,
  // because the next showing writes these texts anew.
  if (!GetNode().IsActive()) return;
  const std::string color = Manager().GetCurrentHandleItemColor();
  const float speed = Manager().GetTargetMachineCurrentSpeedFactor();
  ExtensionTools::AssignText(priceText, ExtensionTools::Translation("Machine_Income") + "(" + color + "):");
  ExtensionTools::AssignText(priceAdditionText, IncomeText(currentMachineID, speed));
}

void MachineUpgradePanel::SetProgressAreaState() {
  constexpr float kPercent = 100;
  const int level = Manager().GetTargetMachinePriceLevel();
  const bool isLast = level >= Config().MachineMaxPriceLevel;
  const float now = Manager().GetMachinePriceAddition(currentMachineID) * kPercent;
  // The additions are fractions: 0.10 now and 0.15 next are shown as 10.00% and a gain of +5.00%.
  // On the last level these numbers are computed but not shown.
  const float next = Manager().GetTargetMachineNextPriceAddition() * kPercent;
  progressCurrentPriceLevelText->SetText(isLast ? kMax : LevelText(level));
  progressNextPriceLevelText->SetText(isLast ? "" : LevelText(level + 1));
  currentProgressPriceAdditionText->SetText(isLast ? "" : fmt::format("<sprite=0>{:.2f}%", now));
  progressPriceAdditionText->SetText(isLast ? "" : fmt::format("+<sprite=0>{:.2f}%", next - now));
}

void MachineUpgradePanel::SetSpeedLevelText() {
  speedLevelText->SetText(LevelText(Manager().GetTargetMachineSpeedLevel()));
  speedFactorText->SetText(TimeText(currentMachineID, Manager().GetTargetMachineCurrentSpeedFactor()));
}

void MachineUpgradePanel::UpgradePrice() {
  // The cost is read once, before the upgrade. PriceCost depends on the current level, so asking
  // again after UpgradeMachinePrice would charge for the next one.
  if (const int64_t cost = PriceCost(); CurrencySystem::CanConsumeDollar(cost)) {
    Manager().UpgradeMachinePrice();
    CurrencySystem::ConsumeDollar(cost);
    SetProgressAreaState();
    // The bar runs to full for the level just bought and then falls back to empty, unless that was
    // the last one.
    PlayProgress(progress, Manager().GetTargetMachineNextPriceAddition() < 0);
    RefreshPriceText();
  }
  // The hand goes away after a press even if the dollars did not suffice.
  HideHand();
}

void MachineUpgradePanel::UpgradeSpeed() {
  if (const int64_t cost = SpeedCost(); CurrencySystem::CanConsumeDollar(cost)) {
    Manager().UpgradeMachineSpeed();
    CurrencySystem::ConsumeDollar(cost);
    SetSpeedLevelText();
    // Speed enters both the seconds per item and the income per minute, so both texts are renewed.
    RefreshPriceText();
  }
  HideHand();
}

void MachineUpgradePanel::HideHand() {
  guideHand->SetActive(false);
  HideGuide();
}

int64_t MachineUpgradePanel::PriceCost() const {
  // The row of the current level holds the price of leaving it: at level 3 the third row is read.
  // Beyond the table the last row answers, so the lookup also works at the highest level.
  return MachineRow(currentMachineID, Manager().GetTargetMachinePriceLevel()).PriceLevelUpConsume;
}

int64_t MachineUpgradePanel::SpeedCost() const {
  return MachineRow(currentMachineID, Manager().GetTargetMachineSpeedLevel()).SpeedLevelUpConsume;
}

}  // namespace game
