#pragma once

#include <cstdint>

#include "engine/base/slot.h"

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;
/// Sums of steps carry rounding errors; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

enum class TimeBase {
  /// Follows the time scale.
  Game,
  /// Goes on at full speed whatever the time scale.
  Real,
};

/// The game clock, the real-time clock and the frame counter, all counted from the start of the `App`.
class Clock {
 public:
  void Step() {
    ++frame_;
    game_ += Delta(TimeBase::Game);
    real_ += kStepSeconds;
  }
  /// Accounts for real time in which the game was not stepped.
  void SkipRealTime(double seconds) { real_ += seconds; }

  double Now(TimeBase base) const { return base == TimeBase::Game ? game_ : real_; }
  double Delta(TimeBase base) const { return base == TimeBase::Game ? kStepSeconds * timeScale : kStepSeconds; }
  int64_t Frame() const { return frame_; }
  /// A slow machine draws fewer pictures than it takes steps.
  int64_t PicturesDrawn() const { return pictures_; }
  void CountPicture() { ++pictures_; }

  double timeScale = 1;

 private:
  double game_ = 0;
  double real_ = 0;
  int64_t frame_ = 0;
  int64_t pictures_ = 0;
};

inline double GameTime() { return Slot<Clock>().Now(TimeBase::Game); }
inline double RealTime() { return Slot<Clock>().Now(TimeBase::Real); }
/// The game time that one step lasts.
inline float DeltaTime() { return static_cast<float>(Slot<Clock>().Delta(TimeBase::Game)); }
inline int64_t FrameCount() { return Slot<Clock>().Frame(); }

}  // namespace engine
