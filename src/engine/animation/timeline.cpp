/*
 * Plays a clip on command: each step first runs the events and then shows the pose of the time
 * reached.
 */
#include "engine/animation/timeline.h"

namespace engine {

void Timeline::Describe(Fields<Timeline>& fields) {
  fields.Inherit<ClipPlayer>()("playOnEnable", &Timeline::playOnEnable_);
}

void Timeline::OnEnable() { playOnEnable_ ? Play() : Wake(); }

void Timeline::Play() {
  if (Time() >= Length()) SetTime(0);
  playing_ = valid_ = true;
  Wake();
}

void Timeline::Stop() {
  playing_ = valid_ = false;
  SetTime(0);
}

void Timeline::Evaluate() {
  valid_ = true;
  rig_.Show(GetNode(), clip_, Time());
}

bool Timeline::Advance(double seconds) {
  if (!playing_) return false;
  const bool ended = Run(*clip_, seconds);
  // A handler may have stopped or disabled the timeline. At the end the last pose is shown before
  // Stop rewinds.
  if (playing_ && IsLive()) Evaluate();
  if (ended) Stop();
  return playing_;
}

}  // namespace engine
