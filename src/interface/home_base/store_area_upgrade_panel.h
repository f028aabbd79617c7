/*
 * Declares the panel that shows and sells one store's next capacity level, by overriding the
 * display steps of ProductionPanel.
 */
#pragma once

#include "interface/home_base/production_panel.h"

namespace game {

/// Sells the capacity levels of one store.
class StoreAreaUpgradePanel : public ProductionPanel {
 public:
  static void Describe(engine::Fields<StoreAreaUpgradePanel>& fields);
  void OnCreate() override;

 private:
  void SetShowState() override;
  void SetButtonState() override;
  void SetProgressAreaState();
  void SetCapacityText();
  void Upgrade();
  // The price in dollars of the step up from the store's current level.
  int64_t Cost() const;

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> capacityText;
  engine::Ref<engine::Text> upgradeButtonText;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Text> progressCurrentLevelText;
  engine::Ref<engine::Text> progressCapacityAdditionText;
  engine::Ref<engine::Text> progressNextLevelText;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> introduce1Text;
  // Counts from 1. SetShowState sets it anew before it looks up a text or a price.
  int currentStoreAreaID = 1;
};

}  // namespace game
