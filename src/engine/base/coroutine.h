#pragma once

// What tasks and routines have in common: a handle that is safe to keep, and the waits on the clock.

#include <coroutine>
#include <list>
#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/ref.h"

namespace engine {

/// A suspended task or routine. It stays valid after the coroutine has ended, and then does nothing.
class Coroutine {
 public:
  /// Runs it up to its next wait, or ends it if its owner is gone.
  void Resume();
  /// Ends it where it waits. If it is running, it gets as far as its next wait.
  void Stop();
  bool IsAlive() const { return frame_ && !stopped_; }

  Owner owner;

 private:
  friend class CoroutinePromise;

  std::coroutine_handle<> frame_;
  bool running_ = false;
  bool stopped_ = false;
};

/// Knows every unfinished coroutine, and resumes those that wait on the clock.
class Scheduler {
 public:
  void ResumeAt(std::shared_ptr<Coroutine> coroutine, double time, TimeBase base);
  void Step();
  void StopAll();

 private:
  friend class CoroutinePromise;

  struct Wait {
    std::shared_ptr<Coroutine> coroutine;
    double time;
    TimeBase base;
    int64_t frameBegun;
  };

  std::list<std::shared_ptr<Coroutine>> unfinished_;
  std::vector<Wait> waits_;
};

/// Base of the promise types of `Task` and `Routine`.
class CoroutinePromise {
 public:
  CoroutinePromise(const CoroutinePromise&) = delete;
  CoroutinePromise& operator=(const CoroutinePromise&) = delete;

  const std::shared_ptr<Coroutine>& Self() const { return *entry_; }

 protected:
  CoroutinePromise(std::coroutine_handle<> frame, Owner owner);
  ~CoroutinePromise();

 private:
  std::list<std::shared_ptr<Coroutine>>::iterator entry_;
};

/// `co_await Seconds(2)` goes on in the first later step in which that much time has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds, TimeBase base = TimeBase::Game) : seconds_(seconds), base_(base) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Slot<Scheduler>().ResumeAt(waiter.promise().Self(), Slot<Clock>().Now(base_) + seconds_, base_);
  }

 private:
  double seconds_;
  TimeBase base_;
};

inline Seconds RealSeconds(double seconds) { return Seconds(seconds, TimeBase::Real); }
inline Seconds NextStep() { return Seconds(0); }

}  // namespace engine
