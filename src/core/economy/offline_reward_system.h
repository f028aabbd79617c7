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
  /// Once in a run: measures the time away, and from then on keeps the saved quit time fresh.
  static void Initialize();
  /// Whether there was an earlier run to measure from.
  static bool allowShow();
  static void UpdateQuitTime();
  static StuOfflineRewardData GetRewardAmount();
};

}  // namespace game
