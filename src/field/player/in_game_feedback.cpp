/*
 * Keeps one cut sound going through a run of cuts and grades the vibration by speed. PlayCut and
 * StopCut share a single timer and callback slot, so a newer cut replaces both.
 */
#include "field/player/in_game_feedback.h"

#include "core/config/in_game_static_config.h"
#include "core/framework/timer.h"
#include "core/services/audio_system.h"
#include "core/services/vibration_system.h"

namespace game {
namespace {

struct CutSound {
  std::shared_ptr<Timer> cutTimer;
  Action stopCallback;
};

}  // namespace

void InGameAudios::PlayIdle() {
  AudioSystem::PlayClip(AudiosName::Idle, true);
  AudioSystem::StopClip(AudiosName::CutWeed);
}

void InGameAudios::PlayCut(Action callback) {
  engine::Slot<CutSound>().stopCallback = std::move(callback);
  AudioSystem::PlayClip(AudiosName::CutWeed, true);
  AudioSystem::StopClip(AudiosName::Idle);
  // Each cut restarts the pause: with cuts at 0 and 0.2 seconds, the engine idles again at 0.5.
  StopCut();
}

void InGameAudios::StopCut() {
  constexpr double kPauseSeconds = 0.3;
  auto& timer = engine::Slot<CutSound>().cutTimer;
  Timer::Cancel(timer);
  timer = Timer::DelayAction({}, kPauseSeconds, [] {
    PlayIdle();
    // The slot is emptied before the call, so the callback runs once and may itself begin a new
    // cut.
    RunIfSet(std::exchange(engine::Slot<CutSound>().stopCallback, nullptr));
  });
}

void InGameVibration::CutVibration(float speedRate) {
  const auto& resistance = InGameStaticConfig::instance().hardnessAndSpeed;
  // The order counts: entry 0 needs a higher rate than entry 2, or the middle strength never
  // comes.
  if (speedRate >= resistance.at(0).speedRate) {
    VibrationSystem::VibrationWeak();
  } else if (speedRate >= resistance.at(2).speedRate) {
    VibrationSystem::VibrationLittleStrong();
  } else {
    VibrationSystem::VibrationStrong();
  }
}

}  // namespace game
