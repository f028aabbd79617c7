#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Offers the speed-up once, when the first machine has been built.
class DialogMenuAdSpeedUpController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogMenuAdSpeedUpController>& fields);

  void OnSpeedUpBtnClick();
};

/// The row of one porter, who can be upgraded once, for a video.
class HamalUpgradeItem : public engine::Component {
 public:
  static void Describe(engine::Fields<HamalUpgradeItem>& fields);
  void OnCreate() override;

  void Init() { SetButtonState(); }
  void OnClickUpgradeButton();

 private:
  /// In the order of `bgs` and `buttonBgs`.
  enum class Look { Off, Offered, Upgraded };

  void SetButtonState();
  void Show(Look look, std::string label);
  bool IsAvailable() const;
  bool IsUpgraded() const;

  int myHamalID = 1;
  int myUnlockAreaID = 1;
  engine::Ref<engine::Text> hamalNameText;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Image> hamalICon;
  engine::Ref<engine::Image> buttonBg;
  engine::Ref<engine::Image> bg;
  engine::Asset<engine::Sprite> forkliftIcon;
  std::vector<engine::Asset<engine::Sprite>> bgs;
  std::vector<engine::Asset<engine::Sprite>> buttonBgs;
};

/// Lists the porters.
class DialogHamalUpgradeController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogHamalUpgradeController>& fields);
  void OnCreate() override;
  void OnEnable() override { Init(); }
  void OnCloseBtnClick() override;

  void Init();

 private:
  std::vector<engine::Ref<HamalUpgradeItem>> hamalUpgradeItems;
};

}  // namespace game
