#pragma once

#include <vector>

#include "core/config/base_build_rows.h"
#include "interface/home_base/base_build_panel.h"

namespace game {

class UpgradeUnit;

/// Sells the levels of the player's attributes: five on foot on the first sheet, and the vehicle's three on the second.
class UpgradePanel : public BaseBuildPanel {
 public:
  static void Describe(engine::Fields<UpgradePanel>& fields);
  void OnCreate() override;
  void OnStep() override;

  /// What it costs to raise an attribute to the level of `data`; 0 if there is no such attribute.
  static int GetPriceByIndex(const UpgradeData& data, int index);

  void InitUnits();
  /// Brings every row up to date, and raises the levels that a grant has given.
  void InitUpgradePanel();
  void ShowSheetRoot(int index);
  /// Points at the first button, once in the life of a save.
  void ShowHand();
  void HidHand();

 private:
  void RefreshRow(int index);
  void Upgrade(int index, int level);
  void BreakThrough();

  std::vector<engine::Asset<engine::Sprite>> unitIcons;
  engine::Ref<engine::Node> sheet1Root;
  engine::Ref<engine::Node> sheet2Root;
  /// By attribute.
  std::vector<engine::Ref<UpgradeUnit>> UpgradeUnits;
  /// Whether there is a hand to hide.
  bool isHideHand = false;
};

}  // namespace game
