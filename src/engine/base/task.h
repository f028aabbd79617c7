#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/coroutine.h"

namespace engine {

template <class T>
class Task;

namespace detail {

/// Whether a task has ended, how, and who waits for it.
struct TaskOutcome {
  /// Logs a failure that nobody has looked at.
  ~TaskOutcome();
  void Finish();
  /// Throws if the task failed or is still running.
  void Check();

  bool done = false;
  bool seen = false;
  std::exception_ptr error;
  std::vector<std::shared_ptr<Coroutine>> waiters;
};

template <class T>
struct TaskState : TaskOutcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
  void return_value(T result) { state->value.emplace(std::move(result)); }
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> {
  void return_void() {}
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

}  // namespace detail

/// The result of an asynchronous step. The coroutine starts at once and goes on whether or not the task is kept; any
/// number of others may await it. A failure that nobody awaits is logged. A member function of an `Object` ends when
/// that object is destroyed. Take parameters by value: references do not outlive the first wait.
template <class T = void>
class Task {
 public:
  struct promise_type : CoroutinePromise, detail::TaskReturn<T> {
    promise_type() : CoroutinePromise(std::coroutine_handle<promise_type>::from_promise(*this), {}) {}
    explicit promise_type(const Object& owner, const auto&...)
        : CoroutinePromise(std::coroutine_handle<promise_type>::from_promise(*this), &owner) {}

    Task get_return_object() { return Task(this->state); }
    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }
    std::suspend_never final_suspend() noexcept {
      this->state->Finish();
      return {};
    }
  };

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool IsDone() const { return state_->done; }
  bool HasFailed() const { return state_->error != nullptr; }
  /// The value of a task that is done; throws what it failed with.
  T Result() const {
    state_->Check();
    if constexpr (!std::is_void_v<T>) return state_->value.value();
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    state_->waiters.push_back(waiter.promise().Self());
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

/// The other end of a task that is not a coroutine. Copies share the task; only the first result counts.
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Result>
  void Finish(Result&&... result) const {
    if (state_->done) return;
    state_->value.emplace(std::forward<Result>(result)...);
    std::shared_ptr(state_)->Finish();
  }

  void Fail(std::exception_ptr error) const {
    if (state_->done) return;
    state_->error = std::move(error);
    std::shared_ptr(state_)->Finish();
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

/// Hands the results of loads and worker threads to the game at one fixed point of the next step.
class Deliveries {
 public:
  /// The task of `produce`, which runs on the main thread in the next step.
  template <class Producer>
  auto Add(Producer produce) {
    const Completion<std::invoke_result_t<Producer>> completion;
    queue_.emplace_back([completion, produce = std::move(produce)] {
      try {
        completion.Finish(produce());
      } catch (...) {
        completion.Fail(std::current_exception());
      }
    });
    return completion.GetTask();
  }

  void Step();

 private:
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
