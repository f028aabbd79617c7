#pragma once

#include <map>

#include "core/config/base_build_rows.h"
#include "interface/home_base/base_build_panel.h"

namespace game {

class ShopUnit;

/// Sells vehicles and skins for diamonds, on a sheet each.
class ShopPanel : public BaseBuildPanel {
 public:
  static void Describe(engine::Fields<ShopPanel>& fields);
  void OnCreate() override;

  /// Makes a cell for each row of the shop's table, whose sprites have to be loaded.
  void InitUnits();
  void ShowUnit(ResType kind);
  void UpdateButtonStatus(ResType kind);
  /// Shows a running trial on its cell, and sees to it that it ends.
  void CheackHadTrySkin() const;

  ShopItem GetShopItemByIndex(ResType kind, int id) const { return shopItemDic.at(kind).at(id); }
  ShopUnit& GetShopUnitByIndex(ResType kind, int id) const;

 private:
  void OnTabClick(int tab);
  void OnDiamondAmountChange();
  engine::Node& Content(ResType kind) const { return kind == ResType::Skin ? *contentRoot2 : *contentRoot1; }

  engine::Ref<engine::Node> contentRoot1;
  engine::Ref<engine::Node> contentRoot2;
  engine::Ref<engine::Node> sheetRoot;
  /// Stands in for the skins while the player drives one of the largest vehicles.
  engine::Ref<engine::Node> comingSoonRoot;
  std::map<ResType, std::map<int, ShopItem>> shopItemDic;
  /// Whether a sheet has been shown.
  bool initialized = false;
};

}  // namespace game
