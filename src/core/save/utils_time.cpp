/*
 * Converts between local times and whole seconds, and keeps those seconds in the profile under a
 * key. Both directions count from the same local epoch, so a saved time comes back as it went in,
 * less its fraction of a second.
 */
#include "core/save/utils_time.h"

#include "core/save/player_data.h"

namespace game {
namespace {

using engine::DateTime;

DateTime Epoch() { return DateTime::FromUnixTime({}).ToLocal(); }

std::string_view KeyOf(std::string_view timeTip) { return timeTip.empty() ? "lastDay" : timeTip; }

}  // namespace

int64_t UtilsTime::ConvertDateTimeToLong(DateTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time - Epoch()).count();
}

DateTime UtilsTime::ConvertLongToDateTime(int64_t seconds) { return Epoch() + std::chrono::seconds(seconds); }

void UtilsTime::SaveTime(DateTime time, std::string_view timeTip) {
  PlayerData::Storage().Save(KeyOf(timeTip), ConvertDateTimeToLong(time));
}

DateTime UtilsTime::GetTime(std::string_view timeTip) {
  return ConvertLongToDateTime(PlayerData::Storage().Load<int64_t>(KeyOf(timeTip)));
}

// With nothing saved under the key, the time read back is the epoch too, so a timer that was never
// started and one that was reset look the same.
bool UtilsTime::IsStartTime(std::string_view timeTip) { return GetTime(timeTip) == Epoch(); }

void UtilsTime::ResetStartTimer(std::string_view timeTip) { SaveTime(Epoch(), timeTip); }

bool UtilsTime::IsSameDay() { return GetTime().Date() == DateTime::Now().Date(); }

}  // namespace game
