/*
 * Takes a motion through its delay, its passes and its end. Advance adds up the time and PlayTo
 * derives the state from that total, which a subclass shows in Apply. The start value is read
 * once, and End takes effect once, whoever calls it first.
 */
#include "engine/animation/motion.h"

namespace engine {

void Motion::Advance(double seconds) {
  if (IsOrphaned()) Kill();
  if (over_ || paused || seconds <= 0) return;
  time_ += seconds;
  try {
    if (PlayTo(time_)) End(true);
  } catch (...) {
    // A setter that throws would do so again in every step.
    LogException(std::current_exception());
    Kill();
  }
}

bool Motion::PlayTo(double time) {
  time -= delay;
  if (time < -kTimeTolerance) return false;
  BeginOnce();
  // With a duration of 1 and 3 passes, time 2.5 applies the end twice, then half of the third
  // pass, eased.
  while (time >= (passesDone_ + 1) * duration - kTimeTolerance) {
    Apply(1);
    if (over_) return false;
    if (passesDone_ + 1 == passes) return true;
    ++passesDone_;
    OnRewind();
    // Without a duration, an endless motion would never leave this loop.
    if (duration <= 0 && passes == kEndless) return false;
  }
  Apply(Progress(ease, static_cast<float>(time / duration - passesDone_)));
  return false;
}

void Motion::Rewind() {
  passesDone_ = 0;
  OnRewind();
}

void Motion::Complete() {
  bool completed = false;
  if (!IsOrphaned()) {
    Guarded([&] {
      BeginOnce();
      Apply(1);
      completed = true;
    });
  }
  End(completed);
}

Task<bool> Motion::Ending() {
  if (!ending_) ending_.emplace();
  return ending_->GetTask();
}

void Motion::BeginOnce() {
  if (std::exchange(begun_, true)) return;
  const double way = Begin();
  if (unitsPerSecond > 0) duration = way / unitsPerSecond;
}

void Motion::End(bool completed) {
  if (std::exchange(over_, true)) return;
  Retire();
  OnEnd();
  if (completed && onComplete) Guarded(onComplete);
  if (ending_) ending_->Finish(completed);
}

}  // namespace engine
