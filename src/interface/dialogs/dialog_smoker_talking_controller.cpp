/*
 * Plays a chat sentence by sentence, offers shuffled answers, and trades the load for diamonds.
 * SetContent loads the question and shows the first line; the next button leads through the rest,
 * and the last line brings the answers by the callback given to ShowDialog. OnAnswered sets
 * selected, after which the same button pays out, closes the dialog and sends the customer away.
 */
#include "interface/dialogs/dialog_smoker_talking_controller.h"

#include <cmath>

#include "core/economy/currency_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/services/addressable_system.h"
#include "core/services/smoker_talking_system.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface/dialogs/in_game_arouse.h"
#include "interface/hud/capacity_progress_controller.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

engine::Task<> Vanish(engine::Ref<engine::Node> customer) {
  constexpr double kEffectSeconds = 7;
  const auto effect = co_await AddressableSystem::Instantiate("fx_boss_leave");
  // The customer may be gone once the effect has loaded. Its position is read before it is
  // destroyed.
  if (customer) {
    effect->SetPosition(customer->Position());
    engine::Destroy(*customer);
  }
  co_await engine::Seconds(kEffectSeconds);
  engine::Destroy(*effect);
}

}  // namespace

void DialogSmokerTalkingController::Describe(engine::Fields<DialogSmokerTalkingController>& fields) {
  using Self = DialogSmokerTalkingController;
  fields.Inherit<DialogsBase>()("textSmoker", &Self::textSmoker)("textSelf", &Self::textSelf);
  fields("smokerDialog", &Self::smokerDialog)("selfDialog", &Self::selfDialog)("answerButtons", &Self::answerButtons);
  fields("nextSentenceButton", &Self::nextSentenceButton)("buttons", &Self::buttons);
  fields.Method("OnNextSentenceClick", &Self::OnNextSentenceClick);
}

engine::Task<> DialogSmokerTalkingController::SetContent(engine::Ref<engine::Node> customer) {
  smoker = customer;
  selected = false;
  for (const auto part : {smokerDialog, selfDialog, answerButtons, nextSentenceButton}) part->SetActive(false);
  smokerTalkingData = co_await SmokerTalkingSystem::GetOneQuestion();
  sentenceIndex = 0;
  SetNextSentence();
}

void DialogSmokerTalkingController::SetNextSentence() {
  const StuSmokerSingleSentence& line = smokerTalkingData->sentence.at(sentenceIndex++);
  // sentenceIndex has moved on already: with three lines, the third call raises it to 3 and is the
  // last. A question without lines makes at throw.
  const bool isLast = sentenceIndex == smokerTalkingData->sentence.size();
  ShowDialog(line.speaker, ExtensionTools::Translation(line.sentence), isLast ? [this] { OfferAnswers(); } : Action());
}

void DialogSmokerTalkingController::ShowDialog(Speaker speaker, std::string sentence, Action callback) {
  constexpr double kSeconds = 0.2;
  const bool isSelf = speaker == Speaker::Self;
  engine::Node& shown = *(isSelf ? selfDialog : smokerDialog);
  engine::Node& hidden = *(isSelf ? smokerDialog : selfDialog);
  nextSentenceButton->SetActive(false);
  (isSelf ? textSelf : textSmoker)->SetText(std::move(sentence));
  shown.SetLocalScale(0);
  shown.SetActive(true);
  engine::Sequence()
      .Append(engine::tween::Scale(hidden, 0, kSeconds).Eased(engine::Ease::InBack))
      .Call([&hidden] { hidden.SetActive(false); })
      .Append(engine::tween::Scale(shown, 1, kSeconds).Eased(engine::Ease::OutBack))
      .OwnedBy(this)
      .Then([this, callback = std::move(callback)] {
        // The button comes back before the callback, because OfferAnswers hides it again; the
        // other way round it would stand beside the answers.
        nextSentenceButton->SetActive(true);
        RunIfSet(callback);
      });
}

void DialogSmokerTalkingController::OnAnswered(const StuSmokerSingleAnswer& answer) {
  // The share of a full load that earns one diamond.
  constexpr float kGoodRate = 0.2f;
  constexpr float kPoorRate = 0.4f;
  selected = true;
  const float load = CapacityProgressController::currentProgress();
  // A part of a diamond counts as a whole one: a load of 0.5 earns ceil(2.5) = 3 for the better
  // answer and ceil(1.25) = 2 for the other. The amount is fixed here, since the load is sold only
  // at the next click.
  diamondRewardAmount = static_cast<int>(std::ceil(load / (answer.isMoreReward ? kGoodRate : kPoorRate)));
  ShowDialog(Speaker::Smoker, ExtensionTools::Translation(answer.responce), {});
  answerButtons->SetActive(false);
  CustomEventManager::DispatchEvent(CustomEventNames::OnSaleWeedToSmoker);
}

void DialogSmokerTalkingController::OnNextSentenceClick() {
  if (!selected) {
    SetNextSentence();
    return;
  }
  InGameArouse::ArouseTripleDiamond(diamondRewardAmount);
  CurrencySystem::SaleAllWeed(false);
  OnClose();
  Vanish(smoker);
}

void DialogSmokerTalkingController::OfferAnswers() {
  nextSentenceButton->SetActive(false);
  answerButtons->SetActive(true);
  // A copy is shuffled, so the loaded question keeps its order. There must be at least as many
  // answers as buttons, or at throws; with more, the shuffle decides which are left out.
  std::vector<StuSmokerSingleAnswer> answers = smokerTalkingData->answers;
  engine::Slot<engine::Random>().Shuffle(answers);
  for (size_t i = 0; i < buttons.size(); ++i) {
    CustomButtonSystem::SetListener(*buttons[i], [this, answer = answers.at(i)] { OnAnswered(answer); });
    buttons[i]->GetNode().Child(0).Require<engine::Text>().SetText(ExtensionTools::Translation(answers[i].answer));
  }
}

}  // namespace game
