/*
 * Holds a moment as a count of microseconds since the start of year 1, so that sums and
 * comparisons are plain integer work and the calendar matters only when a date is built or
 * printed. The zone is not recorded: callers must know whether a value is UTC or local, as ToLocal
 * would add the offset a second time.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include "engine/base/host.h"
#include "engine/base/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
// Default sys_days is 1 January 1970, so this is the span from year 1 to there.
constexpr Duration kUnixEpoch = chrono::sys_days{} - kYearOne;

}  // namespace

// Does not refuse days or times out of range but carries them over: 30 February 2026 becomes 2
// March, and hour 25 is 1 o'clock on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceYearOne_(chrono::sys_days(chrono::year(year) / month / day) - kYearOne + chrono::hours(hour) +
                    chrono::minutes(minute) + chrono::seconds(second)) {}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return CurrentHost().UtcNow(); }

DateTime DateTime::FromUnixTime(Duration sinceEpoch) { return DateTime(kUnixEpoch + sinceEpoch); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr size_t kLength = 19;
  constexpr size_t kExactLength = 26;
  if (text.size() != kLength && text.size() != kExactLength) return std::nullopt;
  const auto number = [text](size_t start, size_t digits) {
    // Digits that do not parse count as 0; the comparison with the original text then refuses
    // them.
    return ParseNumber<int>(text.substr(start, digits)).value_or(0);
  };
  const bool exact = text.size() == kExactLength;
  const DateTime time =
      DateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)) +
      Duration(exact ? number(kLength + 1, 6) : 0);
  // Whatever was not a real date, such as 30 February, comes out as another text.
  if (time < DateTime() || (exact ? time.ToExactString() : time.ToString()) != text) return std::nullopt;
  return time;
}

DateTime DateTime::ToLocal() const { return *this + CurrentHost().UtcOffset(*this); }

// Rounds down and not towards zero, so half a second before 1970 gives -1.
int64_t DateTime::UnixSeconds() const { return chrono::floor<chrono::seconds>(sinceYearOne_ - kUnixEpoch).count(); }

DateTime DateTime::Date() const { return DateTime(chrono::floor<chrono::days>(sinceYearOne_)); }

std::string DateTime::ToString() const {
  const chrono::year_month_day date(kYearOne + chrono::floor<chrono::days>(sinceYearOne_));
  const chrono::hh_mm_ss time(*this - Date());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::string DateTime::ToExactString() const {
  return fmt::format("{}.{:06}", ToString(), ((*this - Date()) % chrono::seconds(1)).count());
}

std::string DateTime::Format(std::string_view pattern) const {
  constexpr std::string_view kLayout = "yyyy-MM-dd HH:mm:ss";
  const std::string digits = ToString();
  std::string text(pattern);
  // Each part is cut from the place it has in the layout: MM stands at 5, so 2026-12-26 gives 12,
  // and "dd.MM." becomes "26.12.". Only digits are put in, so later parts cannot match them, but
  // the same letters inside an ordinary word of the pattern are replaced too.
  for (const std::string_view part : {"yyyy", "MM", "dd", "HH", "mm", "ss"}) {
    text = ReplaceAll(text, part, digits.substr(kLayout.find(part), part.size()));
  }
  return text;
}

}  // namespace engine
