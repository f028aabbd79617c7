#pragma once

#include "engine/assets/sprite.h"
#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One day of the sign-in. It can be claimed once, from its day on.
class SingleSignItemController : public engine::Component {
 public:
  static void Describe(engine::Fields<SingleSignItemController>& fields);

  /// Days count from 0.
  void SetContent(int day);
  void UpdateStatus();
  void OnButtonClick();

 private:
  engine::Ref<engine::Image> itemBg;
  engine::Ref<engine::Image> buttonBg;
  engine::Ref<engine::Node> obtainedMark;
  engine::Ref<engine::Text> textDay;
  engine::Asset<engine::Sprite> bgAchieved;
  engine::Asset<engine::Sprite> bgNotAchieved;
  engine::Asset<engine::Sprite> bgButtonEnable;
  engine::Asset<engine::Sprite> bgButtonDisable;
  int index = 0;
};

/// The rewards of the player's first week.
class DialogSignController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogSignController>& fields) {
    fields.Inherit<DialogsBase>()("items", &DialogSignController::items);
  }
  void OnCreate() override;
  void OnEnable() override;
  void OnCloseBtnClick() override;

 private:
  engine::Ref<engine::Node> items;
};

}  // namespace game
