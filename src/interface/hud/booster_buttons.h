#pragma once

#include <memory>
#include <vector>

#include "core/framework/booster_type.h"
#include "engine/animation/tween.h"
#include "engine/scene/prefab.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Timer;

/// The button of one kind of booster: an offer, or while the booster runs its countdown.
class SingleBoosterBtnController : public engine::Component {
 public:
  static void Describe(engine::Fields<SingleBoosterBtnController>& fields);
  void OnCreate() override;
  void OnStart() override;

  engine::Task<> SetContent(BoosterType type);
  /// These two slide it onto the screen and off.
  void Show(bool doMove);
  void Hide(bool doMove);
  /// These two give it a place in the column, or none.
  void RealShow();
  void RealHide() { GetNode().SetActive(false); }
  /// Shows the free uses, or lacking any the video mark.
  void SwitchAmountVideo();
  void OnBtnClick();
  /// Starts the countdown.
  void OnBoosterGot();
  void UpdateTimer();
  void RecoverBtnStatus();

  BoosterType boosterType = BoosterType::LargerBlade;

 private:
  void OnFreeBoosterUpdate();
  void ShowCounter(bool shown);
  engine::Tween SlideTo(float x);

  engine::Ref<engine::Image> btnIcon;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> videoIcon;
  /// Its parent is the badge.
  engine::Ref<engine::Text> textFreeAmount;
  engine::Ref<engine::Text> textCounter;
  engine::Ref<engine::Text> textName;
  engine::Vec3 originPos;
  engine::Tween moveTweener;
  std::shared_ptr<Timer> timerCounter;
};

/// The column of boosters that are on offer or running. It is on screen only while the player is on the island.
class BoosterBtnsController : public engine::Component {
 public:
  static void Describe(engine::Fields<BoosterBtnsController>& fields) {
    fields("singleBtn", &BoosterBtnsController::singleBtn);
  }
  void OnCreate() override;

  void UpdateRandomBoosterBtns();
  SingleBoosterBtnController& CreateBtn(BoosterType type);
  static void SetBtnActive(SingleBoosterBtnController& btn, bool doMove);
  /// Offers one of the kinds that have no button showing.
  void GenerateOneBoosterInUI();

 private:
  void Initialize();
  void OnInGameRandomBoosterChanged();
  void OnInGameBoosterAdded(BoosterType type) { ShowBtn(type).OnBoosterGot(); }
  void OnBoosterTimeOut();
  void EnterIsland() { SetInIsland(true); }
  void EnterBoat() { SetInIsland(false); }
  void SetInIsland(bool isInIsland);
  SingleBoosterBtnController& ShowBtn(BoosterType type);

  engine::Asset<engine::Prefab> singleBtn;
  std::vector<engine::Ref<SingleBoosterBtnController>> btns;
};

}  // namespace game
