/*
 * Pays out rewards that can be taken once or, for a video, three times. Both dialogs ask
 * TripleReward how many multiples are still owed before paying, so the close button, the
 * countdown, a late video and quitting the game can follow each other in any order. SetContent
 * starts a fresh reward and has to run for each showing. The diamond dialog keeps each showing as
 * a shared object, because a video can outlast the showing it was started from.
 */
#include "interface/dialogs/reward_dialogs.h"

#include "core/economy/currency_system.h"
#include "core/economy/sign_system.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void DialogMultiDiamondController::Describe(engine::Fields<DialogMultiDiamondController>& fields) {
  using Self = DialogMultiDiamondController;
  fields.Inherit<DialogsBase>()("textLess", &Self::textLess)("textMore", &Self::textMore);
  fields("progressBar", &Self::progressBar)("countDuration", &Self::countDuration);
  fields.Method("OnVideoBtnClick", &Self::OnVideoBtnClick).Method("OnNoThanksBtnClick", &Self::OnNoThanksBtnClick);
}

void DialogMultiDiamondController::OnQuit() {
  // Pays only if the dialog is still open and has been filled; a dialog that was closed has
  // already gone through its own payment.
  if (!IsOpen() || !showing) return;
  CurrencySystem::ObtainDiamond(showing->Claim(1) * showing->amount);
  ArchiveSystem::SyncStorage();
}

void DialogMultiDiamondController::SetContent(int rewardAmount) {
  constexpr double kCountDelay = 0.2;
  // A new object rather than a reset one: a video still running for the previous showing keeps its
  // own amount and its own record of what was paid.
  showing = std::make_shared<Showing>();
  showing->amount = rewardAmount;
  textLess->SetText(Helper::GetAmountWithMultipleSign(rewardAmount));
  textMore->SetText(Helper::GetAmountWithMultipleSign(rewardAmount * TripleReward::Multi));
  progressBar->SetFillAmount(1);
  // Stops a countdown left from the previous showing, which would otherwise collect the new reward
  // early.
  timerTweener.Kill();
  // The full bar stands still for 0.2 seconds before it starts to shrink.
  timerTweener = engine::Sequence().Wait(kCountDelay).InRealTime().OwnedBy(this).Then([this] { StartCounting(); });
}

void DialogMultiDiamondController::StartCounting() {
  const auto setFill = [this](float fill) { progressBar->SetFillAmount(fill); };
  // Runs down at an even pace in real time, so a changed game speed does not affect it. Reaching
  // the end counts as taking the single reward.
  timerTweener = engine::tween::Value(progressBar->FillAmount(), 0, countDuration, setFill)
                     .Eased(engine::Ease::Linear)
                     .InRealTime()
                     .OwnedBy(this)
                     .Then([this] { CollectDiamonds(1); });
}

void DialogMultiDiamondController::OnVideoBtnClick() {
  // The showing is captured at the click, so the video pays the offer it was watched for, even if
  // `showing` has been replaced by then.
  AdsSystem::OfferVideo(this, AdLogs::video_triple_diamond,
                        [this, offer = showing] { Collect(offer, TripleReward::Multi); });
}

void DialogMultiDiamondController::Collect(const std::shared_ptr<Showing>& offer, int multi) {
  // With an amount of 5, taking it once pays 5; a video that ends later claims 3, is still owed 2
  // and pays 10, which makes 15 in all. A repeated claim yields 0.
  const int owed = offer->Claim(multi) * offer->amount;
  // A late video for an earlier showing is still paid, but must leave the countdown and window of
  // the present one alone.
  if (offer == showing) {
    timerTweener.Kill();
    OnClose();
  }
  CurrencySystem::ObtainDiamond(owed);
  ExtensionTools::DebugLog(fmt::format("获得钻石{0}倍", multi));
}

void DialogOfflineRewardController::Describe(engine::Fields<DialogOfflineRewardController>& fields) {
  using Self = DialogOfflineRewardController;
  fields.Inherit<DialogsBase>()("textDollarAmount", &Self::textDollarAmount)("textDiamondAmount",
                                                                             &Self::textDiamondAmount);
  fields("diamondArea", &Self::diamondArea).Method("OnVideoBtnClick", &Self::OnVideoBtnClick);
}

void DialogOfflineRewardController::OnQuit() {
  if (!IsOpen()) return;
  Pay(1);
  ArchiveSystem::SyncStorage();
}

void DialogOfflineRewardController::SetContent() {
  rewardAmount = OfflineRewardSystem::GetRewardAmount();
  // Clears the record of what was paid; without this, a second showing of the same dialog would
  // owe nothing for a single claim.
  reward = {};
  textDollarAmount->SetText(rewardAmount.dollarAmount.ValueString());
  textDiamondAmount->SetText(std::to_string(rewardAmount.diamondAmount));
  diamondArea->SetActive(rewardAmount.diamondAmount != 0);
}

void DialogOfflineRewardController::OnVideoBtnClick() {
  AdsSystem::OfferVideo(this, AdLogs::video_triple_offline_reward, [this] { ObtainReward(TripleReward::Multi); });
}

void DialogOfflineRewardController::ObtainReward(int multi) {
  // Read before OnClose changes it. If a video ends after the dialog was closed, the remaining two
  // multiples are paid but the sign-in is not opened a second time.
  const bool wasOpen = IsOpen();
  OnClose();
  Pay(multi);
  if (wasOpen) SignSystem::OpenDialogSign();
}

void DialogOfflineRewardController::Pay(int multi) {
  const int owed = reward.Claim(multi);
  CurrencySystem::ObtainDollar(rewardAmount.dollarAmount * owed, true, false);
  // A reward without diamonds pays dollars only.
  if (rewardAmount.diamondAmount > 0) CurrencySystem::ObtainDiamond(owed * rewardAmount.diamondAmount);
  // In the same step as the payment, so that every save holds both or neither.
  OfflineRewardSystem::StartQuitTimeStamp();
}

}  // namespace game
