#pragma once

#include <algorithm>
#include <memory>

#include "core/economy/offline_reward_system.h"
#include "interface/dialogs/dialogs_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One showing of a reward that can be taken once, or three times for a video. However the choices and a late video
/// follow each other, it is never paid more than the highest multiple that was chosen.
class TripleReward {
 public:
  static constexpr int Multi = 3;

  /// How many times the base amount is still owed for this multiple.
  int Claim(int multi) { return std::max(0, multi - std::exchange(paid, std::max(paid, multi))); }

 private:
  int paid = 0;
};

/// Offers the diamonds of the third star. If the player lets the bar run out, they are paid once.
class DialogMultiDiamondController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogMultiDiamondController>& fields);
  /// Closing the game instead of the dialog pays as well.
  void OnQuit() override;

  void SetContent(int rewardAmount);
  void StartCounting();
  void OnVideoBtnClick();
  void OnNoThanksBtnClick() { CollectDiamonds(1); }
  void CollectDiamonds(int multi) { Collect(showing, multi); }

 private:
  struct Showing : TripleReward {
    int amount = 0;
  };

  void Collect(const std::shared_ptr<Showing>& offer, int multi);

  engine::Ref<engine::Text> textLess;
  engine::Ref<engine::Text> textMore;
  engine::Ref<engine::Image> progressBar;
  float countDuration = 3;
  engine::Tween timerTweener;
  /// A video may end after the dialog has been opened for something else.
  std::shared_ptr<Showing> showing;
};

/// Hands over what the time away has earned.
class DialogOfflineRewardController : public DialogsBase {
 public:
  static void Describe(engine::Fields<DialogOfflineRewardController>& fields);
  /// Closing the game instead of the dialog pays as well.
  void OnQuit() override;

  void SetContent();
  void OnCloseBtnClick() override { ObtainReward(1); }
  void OnVideoBtnClick();
  /// Closes, pays, and goes on to the sign-in.
  void ObtainReward(int multi);

 private:
  void Pay(int multi);

  engine::Ref<engine::Text> textDollarAmount;
  engine::Ref<engine::Text> textDiamondAmount;
  engine::Ref<engine::Node> diamondArea;
  StuOfflineRewardData rewardAmount;
  TripleReward reward;
};

}  // namespace game
