#pragma once

#include <functional>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/animation/tween.h"
#include "engine/assets/sprite.h"
#include "engine/base/date_time.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A reward panel on which an indicator sweeps over seven multipliers until the player stops it, or takes the plain
/// reward. Its owner shows the video and pays.
class AdRewardController : public SingletonComponent<AdRewardController> {
 public:
  static void Describe(engine::Fields<AdRewardController>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { indicatorSequence.Kill(); }
  void OnStep() override;

  void SetBaseRewardAmount(int amount);
  /// Where the coins of the reward fly from.
  engine::Vec3 startPosition() const;
  /// Takes the multiplied reward.
  void ShowAd();
  /// Takes the base reward.
  void Hide();
  void ShowContinue() { continueButton->SetActive(true); }

  /// The slot under a local x of the indicator.
  static int SlotAt(float x);

  std::function<void(int)> hideAction;
  std::function<void(int)> adRewardAction;

 private:
  engine::Routine ShowContinueLater();
  void Highlight(int slot);
  int SelectedReward() const;

  engine::Ref<engine::Node> continueButton;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Image> coinImage;
  engine::Asset<engine::Sprite> coinSprite;
  engine::Ref<engine::Text> baseReward;
  int baseRewardAmount = 0;
  engine::Ref<engine::Node> indicator;
  engine::Ref<engine::Node> adDouble;
  engine::Ref<engine::Node> adButton;

  engine::Tween indicatorSequence;
  std::vector<engine::Ref<engine::Text>> randomText;
  bool completed = false;
  int selectIndex = -1;
  engine::DateTime clickTime;
};

}  // namespace game
