/*
 * The name in state_ decides which clip runs. Play and SetFlag change it at once, while SetTrigger
 * leaves a name for the next Advance; either way Enter rewinds the clip and starts the fade.
 */
#include "engine/animation/animator.h"

#include <algorithm>

namespace engine {

void Animator::Describe(Fields<Animator>& fields) {
  fields.Inherit<ClipPlayer>()("states", &Animator::states_)("fade", &Animator::fade_)("phase", &Animator::phase_);
}

void Animator::OnEnable() {
  // A phase of 0.25 starts a 2-second idle clip at 0.5 seconds. Other states keep their time.
  if (state_ == kIdle) Seek(*CurrentClip(), phase_ * CurrentClip()->length);
  Wake();
}

void Animator::Play(std::string_view state) {
  if (states_.contains(state)) {
    Enter(state);
  } else {
    LogError("The animator of '{}' has no state '{}'.", GetNode().Path(), state);
  }
}

void Animator::SetFlag(std::string_view name, bool on) {
  // A repeated value changes nothing, so SetFloat can be called in every step without restarting
  // the state.
  if (on == Flag(name)) return;
  if (on) {
    flags_.emplace(name);
    if (states_.contains(name)) Enter(name);
  } else {
    flags_.erase(flags_.find(name));
    // A flag that goes off leaves the state alone if another one is playing by now.
    if (state_ == name) Enter(kIdle);
  }
}

void Animator::SetTrigger(std::string_view name) {
  // Idle is accepted even if states_ lacks it, because CurrentClip then falls back on clip_.
  if (name != kIdle && !states_.contains(name)) return;
  trigger_ = name;
  Wake();
}

void Animator::ResetTrigger(std::string_view name) {
  if (trigger_ == name) trigger_.clear();
}

bool Animator::Advance(double seconds) {
  if (const std::string trigger = std::exchange(trigger_, {}); !trigger.empty()) {
    // A state that has reached its end may be triggered again and starts over.
    const bool playsAlready = trigger == state_ && Time() < CurrentClip()->length;
    if (!playsAlready) Enter(trigger);
  }
  const bool ended = Run(*CurrentClip(), seconds);
  if (!IsLive()) return false;
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0);
  // With a fade of 0.1 and 0.025 seconds left, the new pose weighs 0.75. A fade of 0 never gets to
  // the division.
  rig_.Show(GetNode(), CurrentClip(), Time(), fadeLeft_ > 0 ? static_cast<float>(1 - fadeLeft_ / fade_) : 1);
  return !ended || fadeLeft_ > 0;
}

const Asset<Clip>& Animator::CurrentClip() const {
  const auto found = states_.find(state_);
  return found != states_.end() ? found->second : clip_;
}

void Animator::Enter(std::string_view state) {
  state_ = state;
  fadeLeft_ = fade_;
  rig_.BeginFade();
  Seek(*CurrentClip(), 0);
  Wake();
}

}  // namespace engine
