#pragma once

#include <optional>

#include "backend/user.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"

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

  /// Nothing while nobody is logged in.
  static std::optional<Self> SelfInfo();
  /// Throws while nobody is logged in.
  static Self RequireSelfInfo();
  /// The stored record, after a device login if there is none yet. Nothing if the backend does not grant that.
  static engine::Task<std::optional<Self>> DeviceLoginInfo();
  /// Forgets the account on this device; with `safeLogout`, after telling the backend, whatever that answers.
  static engine::Task<> Logout(bool safeLogout = true);
};

}  // namespace game
