#pragma once

#include "core/framework/big_number.h"

namespace game {

/// What the time away has earned.
struct StuOfflineRewardData {
  BigNumber dollarAmount;
  int diamondAmount = 0;
};

/// Pays the player for the time in which the game was closed.
class OfflineRewardSystem {
 public:
  /// Once in a run: measures the time away, and offers what it has earned.
  static void Initialize();
  /// Keeps the saved quit time fresh from now on. Until the time away is paid, the quit time of the run before stays,
  /// so that a run that ends with the reward still on the screen offers it again at the next start.
  static void StartQuitTimeStamp();
  /// Whether there was an earlier run to measure from.
  static bool allowShow();
  static void UpdateQuitTime();
  static StuOfflineRewardData GetRewardAmount();
};

}  // namespace game
