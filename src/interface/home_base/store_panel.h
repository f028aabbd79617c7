#pragma once

#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/assets/sprite.h"

namespace game {

enum class StoreItem { Car, Skin };

/// A cell of the `StorePanel`. Its node has a button, and the children "Icon", "Price" and "Selected".
class BaseStoreUnit : public engine::Component {
 public:
  struct Row {
    int id = 0;
    int price = 0;
    std::string priceType;
    /// The address of a sprite, or a colour such as "#ff8800".
    std::string look;
    std::string name;
  };

  void Init(const Row& newRow);
  void Refresh(int selectedID) const;
  bool IsBought() const;
  void SetIsBought(bool value) const;
  /// 0 for diamonds.
  int PriceType() const { return row.priceType == "Gem" ? 0 : 1; }

 protected:
  virtual void ShowLook(const std::string& /*look*/) {}

 private:
  Row row;
};

/// A cell that shows a picture.
class ObjectUnit : public BaseStoreUnit {
 protected:
  void ShowLook(const std::string& look) override;
};

/// A cell that shows a colour.
class ColorUnit : public BaseStoreUnit {
 protected:
  void ShowLook(const std::string& look) override;
};

/// The forerunner of the `ShopPanel`, in which a press takes an item without paying. No scene has one.
class StorePanel : public SingletonScene<StorePanel> {
 public:
  static void Describe(engine::Fields<StorePanel>& fields);
  void OnCreate() override;

  /// Fills a sheet with copies of its first cell.
  void InitUnits(StoreItem tab, const std::vector<BaseStoreUnit::Row>& rows);
  void ShowTab(StoreItem tab) const;

 private:
  /// Each has a child for each `StoreItem`.
  engine::Ref<engine::Node> tabs;
  engine::Ref<engine::Node> sheets;
  engine::Ref<engine::Node> title;
  /// The chosen tab, and the other.
  std::vector<engine::Asset<engine::Sprite>> BtnSprites;
};

}  // namespace game
