/*
 * Gathers event names as compile-time strings. The string is what an event is logged under, so
 * editing one splits its count in two, whereas renaming a constant leaves the log as it was. For
 * island 3, `custom_level` grows into `custom_level_3`.
 */
#pragma once

namespace game {

/// The names of analytics events, for `PelloraAppInteraction::GameLogEvent`.
struct CustomLogs {
  /// The island's number is appended.
  static constexpr const char* custom_level = "custom_level_";
  static constexpr const char* custom_RV_entry = "custom_RV_entry";
  static constexpr const char* custom_smoker_entry = "custom_smoker_entry";
  static constexpr const char* custom_Revenue_entry = "custom_Revenue_entry";
  static constexpr const char* custom_Maxcapacity_entry = "custom_Maxcapacity_entry";
  static constexpr const char* custom_Maxpower_entry = "custom_Maxpower_entry";
  static constexpr const char* custom_Maxfansize_entry = "custom_Maxfansize_entry";
  static constexpr const char* custom_sell_entry = "custom_sell_entry";
  static constexpr const char* custom_weed_havest = "custom_weed_havest";
  static constexpr const char* custom_passlevel_count = "custom_passlevel_count";
};

}  // namespace game
