#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

/// What animators and timelines have in common: a place in a clip, which moves in game time while they are live.
/// An event calls the method of its name on the nearest component, here or above, that lists one.
class ClipPlayer : public Component {
 public:
  static void Describe(Fields<ClipPlayer>& fields);

  void OnEnable() override { Wake(); }

  double Time() const { return time_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 protected:
  /// Does the work of one step; false if there is none left, after which it is not called until `Wake`.
  virtual bool Advance(double seconds) = 0;
  void Wake();

  /// Jumps to a time; events at that very time are still to come. Called from an event, it drops the rest of the step.
  void Seek(const Clip& clip, double time);
  /// Moves on through `clip` and fires the events on the way; true if that brings it to the end.
  bool Run(const Clip& clip, double seconds);

  /// What a timeline plays, and what an animator plays in no named state.
  Asset<Clip> clip_ = std::make_shared<Clip>();
  Rig rig_;

 private:
  friend class ClipPlayers;

  float speed_ = 1;
  double time_ = 0;
  size_t nextEvent_ = 0;
  bool sought_ = false;
  bool woken_ = false;
  bool listed_ = false;
};

/// Advances the animators and timelines that have something to do.
class ClipPlayers {
 public:
  void Step();

 private:
  friend class ClipPlayer;

  std::vector<Ref<ClipPlayer>> awake_;
};

}  // namespace engine
