#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class MenuAdSpeedUp;

/// The root of the heads-up display, with the hint that waits for the first touch and the buttons that open things.
class HomeController : public engine::Component {
 public:
  static void Describe(engine::Fields<HomeController>& fields);
  void OnCreate() override;
  void OnStart() override { UpdateLicenseBtn(); }
  void OnStep() override;

  /// False from the arrival at an island until the player first touches the field.
  bool IsPlaying() const { return isPlaying; }
  void SetIsPlaying(bool playing);

  void OnSettingBtnClick();
  void OnLicenseBtnClick();
  void UpdateLicenseBtn();
  void OnClickHamalUpgradeButton();
  void SetHamalUpgradeButton();

 private:
  void RecoverStatus(bool reload);
  void OnLicenseBtnUpdate() { UpdateLicenseBtn(); }

  engine::Ref<engine::Node> slideBtn;
  engine::Ref<engine::Node> licenseMark;
  engine::Ref<engine::Node> testArea;
  engine::Ref<MenuAdSpeedUp> menuAdSpeedUp;
  engine::Ref<engine::Button> hamalUpgradeButton;
  engine::Vec3 slideBtnPos;
  engine::Tween slide;
  bool isPlaying = true;
};

}  // namespace game
