#pragma once

#include <vector>

#include "core/config/smoker_talking_config.h"
#include "engine/assets/assets.h"
#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// A chat with the customer, who takes the whole load for diamonds; for more of them if he likes the answer.
class DialogSmokerTalkingController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogSmokerTalkingController>& fields);

  engine::Task<> SetContent(engine::Ref<engine::Node> customer);
  void SetNextSentence();
  /// Exchanges the speech bubbles, and then runs `callback`.
  void ShowDialog(Speaker speaker, std::string sentence, Action callback);
  void OnAnswered(const StuSmokerSingleAnswer& answer);
  void OnNextSentenceClick();
  void OnDoAnswer() {}

 private:
  void OfferAnswers();

  engine::Ref<engine::Text> textSmoker;
  engine::Ref<engine::Text> textSelf;
  engine::Ref<engine::Node> smokerDialog;
  engine::Ref<engine::Node> selfDialog;
  engine::Ref<engine::Node> answerButtons;
  engine::Ref<engine::Node> nextSentenceButton;
  std::vector<engine::Ref<engine::Button>> buttons;
  bool selected = false;
  size_t sentenceIndex = 0;
  engine::Asset<SmokerTalkingConfig> smokerTalkingData;
  engine::Ref<engine::Node> smoker;
  int diamondRewardAmount = 0;
};

}  // namespace game
