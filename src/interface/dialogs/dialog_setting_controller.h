#pragma once

#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The switches and the publisher's pages, and in a debug build two buttons for testing.
class DialogSettingController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogSettingController>& fields);
  void OnStart() override;
  void OnEnable() override;

  void OnTOSBtnClick();
  void OnPrivacyBtnClick();
  /// Says where to write, and starts a letter there.
  void OnFeedbackBtnClick();
  void OnChangeLanBtnClick();
  /// Makes the sign-in count one more day.
  void OnAddDayBtnClick();

 private:
  engine::Ref<engine::Text> currentLan;
  engine::Ref<engine::Node> changeLanBtn;
  engine::Ref<engine::Node> addDayBtn;
  engine::Ref<engine::Text> feedbackNote;
  int lanIndex = -1;
};

}  // namespace game
