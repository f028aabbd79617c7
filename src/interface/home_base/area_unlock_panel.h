#pragma once

#include "interface/home_base/production_panel.h"

namespace game {

/// Sells the machine area on whose pad the player stands.
class AreaUnlockPanel : public ProductionPanel {
 public:
  static void Describe(engine::Fields<AreaUnlockPanel>& fields);
  void OnCreate() override;
  void ClosePanel() override;

 private:
  void SetShowState() override;
  void SetButtonState() override;
  engine::Task<> Unlock();
  bool CanUnlock() const;
  int Price() const;

  engine::Ref<engine::Image> machineIcon;
  engine::Ref<engine::Text> machineNameText;
  engine::Ref<engine::Button> unlockButton;
  /// The caption of `basePriceText`, which is the income.
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> baseTimeText;
  engine::Ref<engine::Text> basePriceText;
  engine::Ref<engine::Text> unlockButtonPriceText;
  int currentAreaID = 1;
};

}  // namespace game
