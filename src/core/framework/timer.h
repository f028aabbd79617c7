#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "core/framework/singleton.h"

namespace game {

class DelayFrameTimer;
class DelayTimer;
class LoopTimer;

/// The settings of a timer that most callers leave as they are.
struct TimerOptions {
  /// Called every step with the time elapsed.
  std::function<void(float)> onUpdate;
  /// Called after the last turn of a counted loop.
  std::function<void()> onFinished;
  bool useRealTime = false;
  /// A loop takes its first turn at once.
  bool executeOnStart = false;
};

/// A delayed or repeating callback. It runs whether or not its handle is kept, and ends when its owner is destroyed.
///
///     Timer::DelayAction(this, 1.5, [this] { Hide(); });
///     clock = Timer::LoopAction(this, 1, [this] { Tick(); }, {.useRealTime = true});
///
/// A factory answers null if it has nothing to call, or nothing to wait for; then the callbacks have already run.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Action = std::function<void()>;
  class TimerManager;

  virtual ~Timer() = default;

  static std::shared_ptr<DelayTimer> DelayAction(engine::Owner owner, double duration, Action onComplete,
                                                 TimerOptions options = {});
  static std::shared_ptr<DelayFrameTimer> DelayFrameAction(engine::Owner owner, int frame, Action onComplete,
                                                           TimerOptions options = {});
  static std::shared_ptr<LoopTimer> LoopAction(engine::Owner owner, double interval, Action onComplete,
                                               TimerOptions options = {});
  static std::shared_ptr<LoopTimer> LoopAction(engine::Owner owner, double interval, int loopCount, Action onComplete,
                                               TimerOptions options = {});

  // The same, for timers that the three operations on all registered timers leave alone.
  static std::shared_ptr<DelayTimer> PersistenceDelayAction(engine::Owner owner, double duration, Action onComplete,
                                                            TimerOptions options = {});
  static std::shared_ptr<DelayFrameTimer> PersistenceDelayFrameAction(engine::Owner owner, int frame, Action onComplete,
                                                                      TimerOptions options = {});
  static std::shared_ptr<LoopTimer> PersistenceLoopAction(engine::Owner owner, double interval, Action onComplete,
                                                          TimerOptions options = {});
  static std::shared_ptr<LoopTimer> PersistenceLoopAction(engine::Owner owner, double interval, int loopCount,
                                                          Action onComplete, TimerOptions options = {});

  /// How many timers are waiting to fire. For measuring only.
  static int LiveCount();

  static void CancelAllRegisteredTimers();
  static void PauseAllRegisteredTimers();
  static void ResumeAllRegisteredTimers();

  void Cancel();
  void Pause();
  void Resume();
  /// Begins again, also when done, unless the owner is gone.
  void Restart();

  // The same for a handle that may be null.
  static void Cancel(const std::shared_ptr<Timer>& timer);
  static void Pause(const std::shared_ptr<Timer>& timer);
  static void Resume(const std::shared_ptr<Timer>& timer);
  static void Restart(const std::shared_ptr<Timer>& timer);

  bool isCompleted() const { return completed; }
  bool isCancelled() const { return timeElapsedBeforeCancel.has_value(); }
  bool isPaused() const { return timeElapsedBeforePause.has_value(); }
  bool isOwnerDestroyed() const;
  bool isDone() const { return completed || isCancelled() || isOwnerDestroyed(); }
  bool isPersistence() const { return persistent; }
  bool usesRealTime() const { return options.useRealTime; }
  /// The delay or the interval.
  double duration() const { return length; }

  double GetTimeElapsed() const;
  double GetTimeRemaining() const { return length - GetTimeElapsed(); }
  double GetRatioComplete() const { return GetTimeElapsed() / length; }
  double GetRatioRemaining() const { return GetTimeRemaining() / length; }

  /// Calls the action, if there is one, and logs what it throws. The copy lets a callback replace itself.
  template <class... Values>
  static void SafeCall(std::function<void(Values...)> action, std::type_identity_t<Values>... values) {
    if (action) engine::Guarded([&] { action(values...); });
  }

 protected:
  virtual double GetWorldTime() const;
  /// What happens in the step that reaches the fire time.
  virtual void Fire();
  virtual void OnRestart() {}

  double GetFireTime() const { return startTime + length; }
  void Configure(double newDuration, Action newOnComplete, TimerOptions newOptions);

  double length = 0;
  Action onComplete;
  TimerOptions options;
  double startTime = 0;
  bool completed = false;

 private:
  struct Request;

  template <class Kind>
  static std::shared_ptr<Kind> Delay(Request request);
  static std::shared_ptr<LoopTimer> Loop(Request request, std::optional<int> loopCount);
  void Begin(Request request);
  void Update();

  engine::Owner autoDestroyOwner;
  bool persistent = false;
  bool isInManager = false;
  std::optional<double> timeElapsedBeforeCancel;
  std::optional<double> timeElapsedBeforePause;
  mutable std::optional<double> timeElapsedBeforeAutoDestroy;
};

/// Fires once, after some seconds.
class DelayTimer : public Timer {
 public:
  using Timer::Restart;
  void Restart(double newDuration) { Restart(newDuration, onComplete, options); }
  void Restart(std::same_as<bool> auto newUseRealTime) { Restart(length, newUseRealTime); }
  void Restart(double newDuration, bool newUseRealTime);
  void Restart(double newDuration, Action newOnComplete, TimerOptions newOptions);
};

/// Fires once, after some steps.
class DelayFrameTimer : public Timer {
 public:
  using Timer::Restart;
  void Restart(int newFrame) { Restart(newFrame, onComplete, options); }
  void Restart(int newFrame, Action newOnComplete, TimerOptions newOptions);

 protected:
  double GetWorldTime() const override;
};

/// Fires every interval, at most once in a step. Time that it has fallen behind is made up in the steps that follow.
class LoopTimer : public Timer {
 public:
  explicit LoopTimer(std::optional<int> loopCount) : loopCount(loopCount) {}

  using Timer::Restart;
  /// Makes the loop endless.
  void Restart(double newInterval, Action newOnComplete, TimerOptions newOptions);
  void Restart(double newInterval, std::optional<int> newLoopCount, Action newOnComplete, TimerOptions newOptions);

 protected:
  void Fire() override;
  void OnRestart() override;

 private:
  void TakeTurn();

  std::optional<int> loopCount;
  int turnsTaken = 0;
};

/// Advances every timer once in a step.
class Timer::TimerManager : public SingletonScene<TimerManager> {
 public:
  void OnStep() override;

 private:
  friend class Timer;

  struct Group {
    void Advance();
    void ForEach(void (Timer::*operation)()) const;

    std::list<std::shared_ptr<Timer>> running;
    std::list<std::shared_ptr<Timer>> toAdd;
  };

  Group timers;
  Group persistenceTimers;
};

}  // namespace game
