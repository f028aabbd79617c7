/*
 * Moves players through their clips in game time and fires the events on the way. Wake puts a
 * player on a shared list, ClipPlayers::Step calls Advance on the live ones, and a subclass may
 * use Run there to move the time. A player leaves the list when Advance finds nothing left to do
 * and nobody has woken it meanwhile.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
  fields("clip", &ClipPlayer::clip_)("speed", &ClipPlayer::speed_);
}

void ClipPlayer::Wake() {
  woken_ = true;
  if (IsLive() && !std::exchange(listed_, true)) Slot<ClipPlayers>().awake_.emplace_back(this);
}

void ClipPlayer::Seek(const Clip& clip, double time) {
  time_ = std::clamp(time, 0.0, clip.length);
  // Needs sorted events: with times 0, 1, 1, 2, seeking to 1 gives index 1, so both events at 1
  // are still to come.
  nextEvent_ = std::ranges::lower_bound(clip.events, time_, {}, &Clip::Event::time) - clip.events.begin();
  sought_ = true;
}

bool ClipPlayer::Run(const Clip& clip, double seconds) {
  double goal = time_ + seconds * std::max(speed_, 0.0f);
  sought_ = false;
  for (;;) {
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= goal + kTimeTolerance) {
      const Clip::Event& event = clip.events[nextEvent_++];
      time_ = event.time;
      if (Component* receiver = GetNode().FindReceiver(event.method)) Guarded([&] { receiver->Call(event.method); });
      if (sought_ || !IsLive()) return false;
    }
    const bool atEnd = goal >= clip.length - kTimeTolerance;
    if (!atEnd || !clip.loop) {
      time_ = atEnd ? clip.length : goal;
      return atEnd;
    }
    // In a loop of length 2, going from 1.5 by 1 gives a goal of 2.5, which becomes 0.5 for the
    // next round.
    goal = std::max(goal - clip.length, 0.0);
    nextEvent_ = 0;
  }
}

void ClipPlayers::Step() {
  const double seconds = Slot<Clock>().Delta(TimeBase::Game);
  // Players that are woken meanwhile join the list for the next step.
  for (size_t i = 0, count = awake_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    ClipPlayer* player = awake_[i].Get();
    if (player == nullptr || !player->IsLive()) continue;
    // Cleared before Advance, so that a Wake from within it survives.
    player->woken_ = false;
    Guarded([&] {
      if (player->Advance(seconds)) player->woken_ = true;
    });
  }
  std::erase_if(awake_, [](Ref<ClipPlayer> player) {
    if (player) player->listed_ = player->woken_ && player->IsLive();
    return !player || !player->listed_;
  });
}

}  // namespace engine
