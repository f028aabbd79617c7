#pragma once

#include <optional>

#include "engine/base/task.h"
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

  /// Each opens its page in the browser, and says so or why not.
  void OnTOSBtnClick();
  void OnPrivacyBtnClick();
  /// Says where to write, and starts a letter there.
  void OnFeedbackBtnClick();
  void OnChangeLanBtnClick();
  /// Makes the sign-in count one more day.
  void OnAddDayBtnClick();

 private:
  engine::Task<> OpenPage(std::string address);
  /// Puts a line under the buttons, and tells its number: one that a later line has replaced, or that closing the
  /// dialog has taken away, is not overwritten by a late answer.
  int ShowNote(std::string text);
  /// The panel is as tall as it was made only while a note shows, so that no empty band stands between its rows.
  void MakeRoomForNote(bool room);

  engine::Ref<engine::Text> currentLan;
  engine::Ref<engine::Node> changeLanBtn;
  engine::Ref<engine::Node> addDayBtn;
  engine::Ref<engine::Text> note;
  int notesShown = 0;
  /// The panel as it was made, with room for a note.
  struct PanelPlace {
    engine::Vec2 size;
    engine::Vec2 at;
  };
  std::optional<PanelPlace> authoredPanel;
  int lanIndex = -1;
};

}  // namespace game
