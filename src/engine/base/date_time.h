#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Duration = std::chrono::microseconds;

inline double TotalSeconds(Duration span) { return std::chrono::duration<double>(span).count(); }
inline Duration FromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// A calendar date with a time of day, from year 1 on, in no particular zone. The default is the earliest one.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The host's wall clock in local time.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime FromUnixTime(Duration sinceEpoch);
  /// Reads what `ToString` or `ToExactString` wrote.
  static std::optional<DateTime> Parse(std::string_view text);

  /// Takes this as UTC.
  DateTime ToLocal() const;
  /// Takes this as UTC and gives the whole seconds since 1970.
  int64_t UnixSeconds() const;
  /// Midnight at the start of this day.
  DateTime Date() const;
  /// "2026-12-26 13:10:21"
  std::string ToString() const;
  /// "2026-12-26 13:10:21.000250"
  std::string ToExactString() const;
  /// Puts the numbers in place of yyyy, MM, dd, HH, mm and ss.
  std::string Format(std::string_view pattern) const;

  friend DateTime operator+(DateTime time, Duration span) { return DateTime(time.sinceYearOne_ + span); }
  friend DateTime operator-(DateTime time, Duration span) { return DateTime(time.sinceYearOne_ - span); }
  friend Duration operator-(DateTime end, DateTime start) { return end.sinceYearOne_ - start.sinceYearOne_; }
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  explicit DateTime(Duration sinceYearOne) : sinceYearOne_(sinceYearOne) {}

  Duration sinceYearOne_{};
};

}  // namespace engine
