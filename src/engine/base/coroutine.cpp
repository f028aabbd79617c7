/*
 * A coroutine is listed with the scheduler from the making of its promise to its destruction,
 * which also clears the frame in the shared handle, so handles kept elsewhere turn idle.
 */
#include "engine/base/coroutine.h"

#include <utility>

namespace engine {

void Coroutine::Resume() {
  if (!frame_) return;
  if (owner.IsGone()) stopped_ = true;
  if (!stopped_) {
    running_ = true;
    frame_.resume();
    running_ = false;
  }
  if (stopped_) Stop();
}

void Coroutine::Stop() {
  stopped_ = true;
  // A running frame must not be destroyed, so Resume calls this again once it has suspended.
  if (frame_ && !running_) std::exchange(frame_, nullptr).destroy();
}

void Scheduler::ResumeAt(std::shared_ptr<Coroutine> coroutine, double time, TimeBase base) {
  waits_.push_back({std::move(coroutine), time, base, FrameCount()});
}

void Scheduler::Step() {
  const auto& clock = Slot<Clock>();
  // Resuming adds waits, so the list is walked by index and thinned out afterwards.
  for (size_t i = 0, count = waits_.size(); i < count; ++i) {
    Wait& wait = waits_[i];
    // A wait begun in frame 10 is due in frame 11 at the earliest, so even a wait of 0 seconds
    // ends the step.
    const bool due = wait.frameBegun < clock.Frame() && clock.Now(wait.base) >= wait.time - kTimeTolerance;
    // The coroutine is taken out first, since resuming may grow the list and leave the reference
    // dangling.
    if (due || !wait.coroutine->IsAlive()) std::exchange(wait.coroutine, nullptr)->Resume();
  }
  std::erase_if(waits_, [](const Wait& wait) { return !wait.coroutine; });
}

// Holds a copy of each pointer, because destroying the frame erases its list entry.
void Scheduler::StopAll() {
  while (!unfinished_.empty()) std::shared_ptr(unfinished_.back())->Stop();
  waits_.clear();
}

CoroutinePromise::CoroutinePromise(std::coroutine_handle<> frame, Owner owner) {
  auto& unfinished = Slot<Scheduler>().unfinished_;
  entry_ = unfinished.insert(unfinished.end(), std::make_shared<Coroutine>());
  Self()->frame_ = frame;
  Self()->owner = owner;
}

CoroutinePromise::~CoroutinePromise() {
  Self()->frame_ = nullptr;
  Slot<Scheduler>().unfinished_.erase(entry_);
}

}  // namespace engine
