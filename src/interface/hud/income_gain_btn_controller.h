#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The button that trades a video for the income boost, and counts that boost down.
class IncomeGainBtnController : public engine::Component {
 public:
  static void Describe(engine::Fields<IncomeGainBtnController>& fields);
  void OnCreate() override;

  void UpdateBtnStatus();
  void OnBtnClick();

 private:
  void ShowOffer();

  engine::Ref<engine::Text> textGainTip;
  engine::Ref<engine::Text> textDurationTip;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::Button> buttonIncome;
};

}  // namespace game
