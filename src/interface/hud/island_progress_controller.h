#pragma once

#include <array>

#include "machine_area/level_target.h"

namespace game {

/// The panel that shows the island's targets. When they are met it opens the pier and pays the three stars.
class IslandProgressController : public engine::Component {
 public:
  /// The flag, the dollar star and the diamond star.
  using RewardIcons = std::array<engine::Ref<engine::Node>, 3>;

  static void Describe(engine::Fields<IslandProgressController>& fields);
  void OnCreate() override;

  /// Whether the player may sail on.
  static bool EnableNext();
  static void SetEnableNext(bool enabled);
  /// Sends the reward of one star on its way from an icon.
  static void PayStar(int index, const engine::Node& icon);

  void Initialize();
  void SetStartState();
  void SetTargetTexts() { rows.Show(target); }
  /// Notices that the targets are met; without `getReward` they have been paid for in an earlier run.
  void RefreshEnableNext(bool getReward);
  void GetReward();
  static void OpenNextDialog();

 private:
  void OnGetWeedItem();
  void OnEnterNextLevel();
  void OnNextDialogArouse();

  LevelTargetRows rows;
  RewardIcons rewardIcons;
  LevelTarget target;
};

/// One star, with the icon of its reward until it is earned.
class ProgressStarController : public engine::Component {
 public:
  static void Describe(engine::Fields<ProgressStarController>& fields);

  bool Status() const { return status; }
  void SetStatus(bool earned);
  void On();
  void Off() { star->SetActive(false); }
  void SetRewardIcon(int index);
  void OnEnterNextLevel();
  /// Lights the star; with `realGet` it pays too.
  void GetReward(bool realGet);

 private:
  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Node> star;
  /// Plays whenever it is activated.
  engine::Ref<engine::Node> fx;
  IslandProgressController::RewardIcons rewardIcons;
  int rewardIconIndex = 0;
  bool status = false;
};

}  // namespace game
