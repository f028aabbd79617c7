#pragma once

#include <vector>

#include "interface/dialogs/dialogs_base.h"

namespace game {

/// Congratulates the player on an island, and offers the next with a single button.
class DialogNextLevelController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogNextLevelController>& fields);

  void SetContent(bool isFull);
  void OnCloseBtnClick() override;
  void OnNextBtnClick();

 private:
  std::vector<engine::Ref<engine::Node>> objFull;
  std::vector<engine::Ref<engine::Node>> objNotFull;
  bool allowNext = true;
};

}  // namespace game
