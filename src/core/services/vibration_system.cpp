#include "core/services/vibration_system.h"

#include <chrono>
#include <optional>

#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "engine/base/date_time.h"

namespace game {
namespace {

constexpr int kWeakMilliseconds = 20;
constexpr int kLittleStrongMilliseconds = 35;
constexpr int kStrongMilliseconds = 50;
/// A pulse is skipped unless the one before is more than this many of its own lengths ago.
constexpr int kRestInPulses = 3;

struct Pulses {
  std::optional<engine::DateTime> _lastVibrationTime;
};

}  // namespace

void VibrationSystem::DoVibration(int duration) {
  if (!ArchiveSystem::Vibration()) return;
  auto& last = engine::Slot<Pulses>()._lastVibrationTime;
  const auto now = engine::DateTime::UtcNow();
  // A last pulse in the future means that the clock was set back, which is no reason to keep still until then.
  if (last && now >= *last && now - *last <= kRestInPulses * std::chrono::milliseconds(duration)) return;
  last = now;
  PelloraAppInteraction::GameVibrator(duration);
}

void VibrationSystem::VibrationWeak() { DoVibration(kWeakMilliseconds); }

void VibrationSystem::VibrationLittleStrong() { DoVibration(kLittleStrongMilliseconds); }

void VibrationSystem::VibrationStrong() { DoVibration(kStrongMilliseconds); }

}  // namespace game
