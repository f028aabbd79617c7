#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "interface/home_base/base_build_panel.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class EarningsProg;

/// One cell of the album. It is authored locked.
class AlbumUnit : public engine::Component {
 public:
  static void Describe(engine::Fields<AlbumUnit>& fields);

  /// Shows the entry and saves it as unlocked. Indexes count from 0.
  void SetUnlock(int index);
  /// True if the entry is unlocked.
  static bool GetLockStatus(int index);

 private:
  engine::Ref<engine::Image> bg;
  engine::Asset<engine::Sprite> lightSp;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> nameRoot;
  engine::Ref<engine::Text> weedNameText;
  engine::Ref<engine::Node> lockIcon;
};

/// The museum's album, whose entries are unlocked by sales, also while it is hidden.
class AlbumPanel : public BaseBuildPanel {
 public:
  static void Describe(engine::Fields<AlbumPanel>& fields);
  void OnCreate() override;

  void InitUnits();
  /// Ids count from 1; one that no sale can earn is ignored.
  void UnlockItem(int id);

 private:
  /// Its first child is the cell from which the others are copied.
  engine::Ref<engine::UiRect> contentRoot;
  /// For an entry that has no icon.
  engine::Asset<engine::Sprite> tempSp;
  engine::Ref<EarningsProg> earningsProg;
  std::vector<engine::Ref<AlbumUnit>> units;
};

}  // namespace game
