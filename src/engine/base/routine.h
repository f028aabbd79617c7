#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/base/coroutine.h"
#include "engine/base/log.h"

namespace engine {

/// A sequence of steps and waits that a component runs with `StartRoutine`, and the handle to it.
/// Take parameters by value: references do not outlive the first wait.
class Routine {
 public:
  struct promise_type : CoroutinePromise {
    promise_type() : CoroutinePromise(std::coroutine_handle<promise_type>::from_promise(*this), {}) {}

    Routine get_return_object() { return Routine(Self()); }
    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
    void unhandled_exception() { LogException(std::current_exception()); }
    std::suspend_never final_suspend() noexcept { return {}; }
  };

  Routine() = default;

  bool IsRunning() const { return coroutine_ && coroutine_->IsAlive(); }
  /// A routine that stops itself gets as far as its next wait.
  void Stop() const {
    if (coroutine_) std::shared_ptr(coroutine_)->Stop();
  }

 private:
  friend class Component;

  explicit Routine(std::shared_ptr<Coroutine> coroutine) : coroutine_(std::move(coroutine)) {}

  std::shared_ptr<Coroutine> coroutine_;
};

}  // namespace engine
