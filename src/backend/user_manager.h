#pragma once

#include "engine/base/signal.h"

namespace game {

/// The player's account on this device: a coin wallet, three switches and the backend's login record.
class UserManager {
 public:
  /// Gets the new balance.
  using CoinChanged = engine::Signal<int>;

  static CoinChanged& coinChanged();
  static int GetCoin();
  /// Ignores an amount that is not positive. The balance stops at its maximum.
  static void AddCoin(int coins);
  /// False, with nothing taken, if the balance is too low.
  static bool ConsumeCoin(int coins);

  /// 1 is on; a negative value leaves its switch as it is.
  static void ChangeGameSettings(int music = -1, int sound = -1, int vibration = -1);
  static bool IsMusicOn(int defaultValue = 1);
  static bool IsSoundOn(int defaultValue = 1);
  static bool IsVibrationOn(int defaultValue = 1);
};

}  // namespace game
