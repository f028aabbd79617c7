/*
 * Builds vibration patterns as two parallel lists, where each timing has its amplitude at the same
 * index.
 */
#include "core/platform_bridge/vibrator_amplitude_data.h"

namespace game {

void VibratorAmplitudeData::Describe(engine::Fields<VibratorAmplitudeData>& fields) {
  fields("timings", &VibratorAmplitudeData::timings)("amplitudes", &VibratorAmplitudeData::amplitudes);
  fields("repeat", &VibratorAmplitudeData::repeat);
}

// For example, (50, 30, 200, true) gives timings {50, 30}, amplitudes {200, 0} and repeat 0, so
// the pulse and its pause start over from the first timing.
VibratorAmplitudeData VibratorAmplitudeData::BuildNormalData(int verbDuration, int waitDuration, int amplitude,
                                                             bool isRepeat) {
  VibratorAmplitudeData pattern;
  pattern.timings = {verbDuration, waitDuration};
  pattern.amplitudes = {amplitude, 0};
  pattern.repeat = isRepeat ? 0 : kPlayOnce;
  return pattern;
}

VibratorAmplitudeData VibratorAmplitudeData::BuildCancelData() {
  constexpr int kStillMilliseconds = 100;
  // `repeat` keeps its default, `kPlayOnce`.
  VibratorAmplitudeData pattern;
  pattern.timings = {kStillMilliseconds};
  pattern.amplitudes = {0};
  return pattern;
}

}  // namespace game
