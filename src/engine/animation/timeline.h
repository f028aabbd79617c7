#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays one clip on command, as a machine does its work cycle. The clip's events are its signals, and their handlers
/// may rewind, stop and play it. At the end it stops by itself, unless a handler has rewound it.
class Timeline final : public ClipPlayer {
 public:
  static void Describe(Fields<Timeline>& fields);

  void OnEnable() override;

  /// Goes on from the present time, or from the start if it stands at the end.
  void Play();
  /// Also rewinds; the pose stays as it is.
  void Stop();
  void SetTime(double time) { Seek(*clip_, time); }
  /// Shows the pose of the present time, without any signal.
  void Evaluate();

  bool IsPlaying() const { return playing_; }
  /// True from `Play` or `Evaluate` until it stops.
  bool IsValid() const { return valid_; }
  double Length() const { return clip_->length; }

 private:
  bool Advance(double seconds) override;

  bool playOnEnable_ = false;
  bool playing_ = false;
  bool valid_ = false;
};

}  // namespace engine
