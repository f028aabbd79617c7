#pragma once

#include "interface/home_base/base_build_panel.h"

namespace engine {
class Button;
class Image;
class Layout;
class Text;
class UiRect;
}  // namespace engine

namespace game {

/// The picture of the tank: the oil rises in its window, and bubbles once it is high.
class OilCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<OilCtrl>& fields);
  void OnCreate() override { SetFillAmount(0); }

  void SetFillAmount(float amount);

 private:
  engine::Ref<engine::Node> bubbles;
  engine::Ref<engine::UiRect> oil;
};

/// Sells time on an income bonus, for a video or for diamonds. Its clock also runs while the panel is hidden.
class GasStationPanel : public BaseBuildPanel {
 public:
  static void Describe(engine::Fields<GasStationPanel>& fields);
  void OnCreate() override;
  void OnEnable() override { UpdateDiamondBtnStatus(); }

  /// One refill.
  void SetAfterTimer();
  /// The tick of the clock, which ends the bonus when its time is up.
  void UpdateTime();
  void SetBtnsInteractable(bool on);
  void UpdateDiamondBtnStatus();

 private:
  void OnDiamondAmountChange() { UpdateDiamondBtnStatus(); }
  void RefillByVideo();
  void RefillByDiamonds();
  void RestartClock();
  void EndBonus();
  void ShowGain();
  void ShowLevel(float amount);
  void SetGemBtnLit(bool on);

  engine::Ref<engine::Button> VideoBtn;
  engine::Ref<engine::Button> GemBtn;
  engine::Ref<engine::Image> ProgBar;
  engine::Ref<engine::Text> ProgText;
  engine::Ref<engine::Layout> GainRectTrans;
  engine::Ref<engine::Text> GainContentText;
  engine::Ref<OilCtrl> oilCtrl;
  engine::Ref<engine::UiRect> barEffect;
};

}  // namespace game
