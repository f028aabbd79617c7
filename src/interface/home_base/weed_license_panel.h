#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class LicenseItem;
class WeedLicensePanel;

/// The bar at the top of the licence track: the level, and the way to the next.
class CenterCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<CenterCtrl>& fields);

  void RefeshBar();

 private:
  engine::Ref<engine::Image> progBar;
  engine::Ref<engine::Text> weedCount;
  engine::Ref<engine::Text> licenseLevel;
  engine::Ref<game::WeedLicensePanel> WeedLicensePanel;
  engine::Ref<engine::UiRect> effect;
};

/// A ladder of rewards for all the weed ever sold. It keeps the mark on the licence button up to date while hidden.
class WeedLicensePanel : public engine::Component {
 public:
  static void Describe(engine::Fields<WeedLicensePanel>& fields);
  void OnCreate() override;
  void OnDisable() override;

  void InitUnits();
  void Show();
  void RefeshLicenseItem();

  /// How many rows are reached, except that the last does not add to it; `isMaxLevel` tells of that one.
  int licenseLevel() const;
  bool isMaxLevel() const;
  /// The total sold, and the total that the next level takes.
  static int currentWeedCount();
  int currentLicenseCount() const;
  /// The one over the other, and 1 at the top.
  float Progress() const;

 private:
  void Close();
  void ShowEffects(bool on);

  /// Its first child is the row from which the others are copied.
  engine::Ref<engine::Node> content;
  std::vector<engine::Asset<engine::Sprite>> Sprites;
  std::vector<engine::Ref<LicenseItem>> licenseItems;
  engine::Ref<game::CenterCtrl> CenterCtrl;
  std::vector<int> weedCounts;
  /// The glints on the button that opens the panel.
  engine::Ref<engine::Node> effect1;
  engine::Ref<engine::Node> effect2;
};

}  // namespace game
