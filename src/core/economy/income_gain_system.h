#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace game {

/// The short income boost that a video buys. It goes by the wall clock, so it runs on while the game is closed.
class IncomeGainSystem {
 public:
  /// Starts the tick that announces the status every second until the boost is over.
  static void Initialize();
  /// Starts the boost from now; what was left of a running one is not added.
  static void IncomeGainStart();
  /// Announces the status.
  static void UpdateCounter();

  static bool isCounting();
  /// What the boost adds to the income multiplier just now.
  static float GainRate();
  /// The time since the boost was started.
  static engine::Duration timerSub();
  /// The time left, as "00:01:59".
  static std::string TimerString();
};

}  // namespace game
