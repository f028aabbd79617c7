#pragma once

#include <utility>
#include <vector>

#include "engine/base/fields.h"

namespace game {

/// A vibration pattern.
class VibratorAmplitudeData {
 public:
  static void Describe(engine::Fields<VibratorAmplitudeData>& fields);

  /// One pulse and the pause after it, both in milliseconds.
  static VibratorAmplitudeData BuildNormalData(int verbDuration, int waitDuration, int amplitude, bool isRepeat);
  /// A moment of stillness, which ends a repeating pattern.
  static VibratorAmplitudeData BuildCancelData();

  /// Milliseconds, on and off in turn.
  const std::vector<int>& Timings() const { return timings; }
  void SetTimings(std::vector<int> value) { timings = std::move(value); }
  /// The strength during each timing; 0 is off.
  const std::vector<int>& Amplitudes() const { return amplitudes; }
  void SetAmplitudes(std::vector<int> value) { amplitudes = std::move(value); }
  /// The index of the timing from which the pattern repeats, or `kPlayOnce`.
  int Repeat() const { return repeat; }
  void SetRepeat(int value) { repeat = value; }

  static constexpr int kPlayOnce = -1;

 private:
  std::vector<int> timings;
  std::vector<int> amplitudes;
  int repeat = kPlayOnce;
};

}  // namespace game
