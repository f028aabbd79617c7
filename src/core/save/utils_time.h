#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/date_time.h"

namespace game {

/// Keeps local times in the profile, as whole seconds since the epoch.
class UtilsTime {
 public:
  static int64_t ConvertDateTimeToLong(engine::DateTime time);
  static engine::DateTime ConvertLongToDateTime(int64_t seconds);

  /// An empty key stands for "lastDay".
  static void SaveTime(engine::DateTime time, std::string_view timeTip = "");
  /// The epoch if nothing is saved.
  static engine::DateTime GetTime(std::string_view timeTip = "");
  static bool IsStartTime(std::string_view timeTip);
  static void ResetStartTimer(std::string_view timeTip);
  /// Whether "lastDay" is today.
  static bool IsSameDay();
};

}  // namespace game
