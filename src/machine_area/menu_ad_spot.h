#pragma once

#include "core/framework/action.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct BaseAdSpotData;

/// A button of the display that offers something for a video. It shows for a while and hides for a while.
class MenuAdSpot : public engine::Component {
 public:
  static void Describe(engine::Fields<MenuAdSpot>& fields);
  void OnCreate() override;

  virtual void OnClickConfirm();
  virtual void MyOnClickAction() { showCoroutine.Stop(); }

 protected:
  /// Both last as long as their window of `data`, and then hide the button.
  engine::Routine Show(const BaseAdSpotData* data, Action start, Action end);
  engine::Routine ContinuousEffective(const BaseAdSpotData* data, Action start, Action end, Action countdown);
  void Hide();

  engine::Ref<engine::Button> MyButton;
  /// The lengths of the windows are in seconds.
  int AutoHideInterval = 0;
  int EffectiveDuration = 0;
  /// Whether the reward is an effect that lasts.
  bool Continuous = false;
  int MinHideDuration = 0;
  int MaxHideDuration = 0;
  engine::Routine showCoroutine;
  engine::Routine effectiveCoroutine;
};

/// Offers to speed all production up, and counts that time down.
class MenuAdSpeedUp : public MenuAdSpot {
 public:
  static void Describe(engine::Fields<MenuAdSpeedUp>& fields);
  void OnCreate() override;

  void OnClickConfirm() override;
  void MyOnClickAction() override;

  /// Both begin their window, unless it is running already.
  void OnShow();
  void OnEffective();

 private:
  void RunShow();
  void StartShow() { ShowCountDown(false); }
  void StartEffective();
  static void EndEffective();
  void CountDownAction();
  void ShowCountDown(bool isCounting);

  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Text> tipText;
};

}  // namespace game
