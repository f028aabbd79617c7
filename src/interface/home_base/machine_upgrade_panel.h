/*
 * Adds the widgets and purchases of a single machine to the cycle of ProductionPanel, which calls
 * SetShowState at each showing and SetButtonState when the currency changes while the panel is
 * active.
 */
#pragma once

#include "interface/home_base/production_panel.h"

namespace game {

/// Sells the price levels and the speed levels of one machine.
class MachineUpgradePanel : public ProductionPanel {
 public:
  static void Describe(engine::Fields<MachineUpgradePanel>& fields);
  void OnCreate() override;
  void OnEnable() override;
  void ClosePanel() override;

 private:
  void SetShowState() override;
  void SetButtonState() override;
  void RefreshPriceText();
  void SetProgressAreaState();
  void SetSpeedLevelText();
  void UpgradePrice();
  void UpgradeSpeed();
  void HideHand();
  // Both costs are looked up from currentMachineID and the level at the time of the call, so a
  // purchase must keep the value before it raises the level.
  int64_t PriceCost() const;
  int64_t SpeedCost() const;

  engine::Ref<engine::Image> machineIcon;
  engine::Ref<engine::Text> machineNameText;
  engine::Ref<engine::Image> upgradePriceIcon;
  /// The caption of `priceAdditionText`, which is the income.
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> priceAdditionText;
  // Shows the seconds per item, not the factor itself.
  engine::Ref<engine::Text> speedFactorText;
  engine::Ref<engine::Text> priceButtonText;
  engine::Ref<engine::Text> speedButtonText;
  engine::Ref<engine::Button> upgradePriceButton;
  engine::Ref<engine::Button> upgradeSpeedButton;
  engine::Ref<engine::Text> speedLevelText;
  engine::Ref<engine::Text> progressCurrentPriceLevelText;
  engine::Ref<engine::Text> progressNextPriceLevelText;
  engine::Ref<engine::Text> progressPriceAdditionText;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> currentProgressPriceAdditionText;
  engine::Ref<engine::Text> priceIntroduce1Text;
  engine::Ref<engine::Text> speedIntroduce1Text;
  // IDs count from 1, as MachineRow subtracts 1 to index its table. SetShowState replaces this
  // value.
  int currentMachineID = 1;
  engine::Ref<engine::Node> guideHand;
  /// Marks the packer form.
  engine::Ref<engine::Node> highestIcon;
};

}  // namespace game
