/*
 * Runs callbacks after a delay, after a number of frames or in a loop. A factory packs its
 * arguments into a request, Delay or Loop makes the timer, and Begin configures it and has Restart
 * queue it in its group. Once a step the manager advances the ordinary group and then the
 * persistent one: queued timers join, each is updated and may fire, and those that are done are
 * dropped. Cancel, Pause and Resume change only the timer's own state, not the lists, so a
 * callback may call them.
 */
#include "core/framework/timer.h"

namespace game {

/// What a factory was asked for.
struct Timer::Request {
  engine::Owner owner;
  double duration;
  Action onComplete;
  TimerOptions options;
  bool persistent = false;
};

template <class Kind>
std::shared_ptr<Kind> Timer::Delay(Request request) {
  if (!request.onComplete && !request.options.onUpdate) return nullptr;
  if (request.duration > 0) {
    auto timer = std::make_shared<Kind>();
    timer->Begin(std::move(request));
    return timer;
  }
  // With no time to wait, both callbacks run inside the factory call, the update first and with 0
  // elapsed, and no handle results.
  SafeCall(request.options.onUpdate, 0);
  SafeCall(request.onComplete);
  return nullptr;
}

std::shared_ptr<LoopTimer> Timer::Loop(Request request, std::optional<int> loopCount) {
  // The finishing callback counts as something to call only for a counted loop, since an endless
  // one never gets there.
  if (!request.onComplete && !request.options.onUpdate && !(loopCount && request.options.onFinished)) return nullptr;
  // A loop of no turns is finished at once, without a single call of onComplete.
  if (loopCount && *loopCount <= 0) {
    SafeCall(request.options.onFinished);
    return nullptr;
  }
  auto timer = std::make_shared<LoopTimer>(loopCount);
  timer->Begin(std::move(request));
  return timer;
}

std::shared_ptr<DelayTimer> Timer::DelayAction(engine::Owner owner, double duration, Action onComplete,
                                               TimerOptions options) {
  return Delay<DelayTimer>({owner, duration, std::move(onComplete), std::move(options)});
}

std::shared_ptr<DelayFrameTimer> Timer::DelayFrameAction(engine::Owner owner, int frame, Action onComplete,
                                                         TimerOptions options) {
  return Delay<DelayFrameTimer>({owner, static_cast<double>(frame), std::move(onComplete), std::move(options)});
}

std::shared_ptr<LoopTimer> Timer::LoopAction(engine::Owner owner, double interval, Action onComplete,
                                             TimerOptions options) {
  return Loop({owner, interval, std::move(onComplete), std::move(options)}, std::nullopt);
}

std::shared_ptr<LoopTimer> Timer::LoopAction(engine::Owner owner, double interval, int loopCount, Action onComplete,
                                             TimerOptions options) {
  return Loop({owner, interval, std::move(onComplete), std::move(options)}, loopCount);
}

std::shared_ptr<DelayTimer> Timer::PersistenceDelayAction(engine::Owner owner, double duration, Action onComplete,
                                                          TimerOptions options) {
  return Delay<DelayTimer>({owner, duration, std::move(onComplete), std::move(options), true});
}

std::shared_ptr<DelayFrameTimer> Timer::PersistenceDelayFrameAction(engine::Owner owner, int frame, Action onComplete,
                                                                    TimerOptions options) {
  return Delay<DelayFrameTimer>({owner, static_cast<double>(frame), std::move(onComplete), std::move(options), true});
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(engine::Owner owner, double interval, Action onComplete,
                                                        TimerOptions options) {
  return Loop({owner, interval, std::move(onComplete), std::move(options), true}, std::nullopt);
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(engine::Owner owner, double interval, int loopCount,
                                                        Action onComplete, TimerOptions options) {
  return Loop({owner, interval, std::move(onComplete), std::move(options), true}, loopCount);
}

int Timer::LiveCount() {
  const TimerManager& manager = TimerManager::Instance();
  int count = 0;
  // A cancelled timer is still counted until the manager next advances its group.
  for (const auto* group : {&manager.timers, &manager.persistenceTimers}) {
    count += static_cast<int>(group->running.size() + group->toAdd.size());
  }
  return count;
}

void Timer::CancelAllRegisteredTimers() { TimerManager::Instance().timers.ForEach(&Timer::Cancel); }

void Timer::PauseAllRegisteredTimers() { TimerManager::Instance().timers.ForEach(&Timer::Pause); }

void Timer::ResumeAllRegisteredTimers() { TimerManager::Instance().timers.ForEach(&Timer::Resume); }

void Timer::Cancel() {
  if (isDone()) return;
  // The elapsed time is read while a pause still holds it; cleared first, the pause would be
  // counted as time that had run.
  timeElapsedBeforeCancel = GetTimeElapsed();
  timeElapsedBeforePause.reset();
}

void Timer::Pause() {
  if (!isDone()) timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
  if (!timeElapsedBeforePause || isDone()) return;
  // Moves the start so that the pause does not count. A timer of 5 started at 10 and paused at 12
  // has 2 elapsed; resumed at 20 it gets the start 18 and fires at 23.
  startTime = GetWorldTime() - *timeElapsedBeforePause;
  timeElapsedBeforePause.reset();
}

void Timer::Restart() {
  if (isOwnerDestroyed()) return;
  // The old state has to be cleared before OnRestart, because a loop may take its first turn there
  // and be completed by it.
  completed = false;
  startTime = GetWorldTime();
  timeElapsedBeforeCancel.reset();
  timeElapsedBeforePause.reset();
  OnRestart();
  // A timer that restarts inside its own callback is still in its group, and queuing it again
  // would update it twice a step. Advance keeps it, as it is no longer done.
  if (std::exchange(isInManager, true)) return;
  TimerManager& manager = TimerManager::Instance();
  (persistent ? manager.persistenceTimers : manager.timers).toAdd.push_back(shared_from_this());
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Cancel();
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Pause();
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Resume();
}

void Timer::Restart(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Restart();
}

bool Timer::isOwnerDestroyed() const {
  if (!autoDestroyOwner.IsGone()) return false;
  // Freezes the elapsed time when the loss of the owner is first noticed. Later calls read the
  // frozen value back and store it unchanged.
  timeElapsedBeforeAutoDestroy = GetTimeElapsed();
  return true;
}

double Timer::GetTimeElapsed() const {
  // A completed timer reports its exact length, even if the step that fired it came late.
  if (completed) return length;
  for (const auto& frozen : {timeElapsedBeforeCancel, timeElapsedBeforePause, timeElapsedBeforeAutoDestroy}) {
    if (frozen) return *frozen;
  }
  return GetWorldTime() - startTime;
}

double Timer::GetWorldTime() const { return usesRealTime() ? engine::RealTime() : engine::GameTime(); }

void Timer::Fire() {
  // Set before the callback, so that a Restart from inside it can clear the flag again.
  completed = true;
  SafeCall(onComplete);
}

void Timer::Configure(double newDuration, Action newOnComplete, TimerOptions newOptions) {
  length = newDuration;
  onComplete = std::move(newOnComplete);
  options = std::move(newOptions);
}

void Timer::Begin(Request request) {
  autoDestroyOwner = request.owner;
  persistent = request.persistent;
  Configure(request.duration, std::move(request.onComplete), std::move(request.options));
  // Restart takes a shared pointer to this timer, so the timer must already be held by one when
  // Begin is called.
  Restart();
}

void Timer::Update() {
  const auto isRunning = [this] { return !isDone() && !isPaused(); };
  if (options.onUpdate && isRunning()) SafeCall(options.onUpdate, static_cast<float>(GetTimeElapsed()));
  // Asked again because the update callback may have cancelled or paused the timer. The tolerance
  // lets a step that falls short of the fire time by a rounding error still fire.
  if (isRunning() && GetWorldTime() >= GetFireTime() - engine::kTimeTolerance) Fire();
}

void DelayTimer::Restart(double newDuration, bool newUseRealTime) {
  // Set first, since the call below passes the current options on as the new ones.
  options.useRealTime = newUseRealTime;
  Restart(newDuration);
}

void DelayTimer::Restart(double newDuration, Action newOnComplete, TimerOptions newOptions) {
  Configure(newDuration, std::move(newOnComplete), std::move(newOptions));
  Restart();
}

void DelayFrameTimer::Restart(int newFrame, Action newOnComplete, TimerOptions newOptions) {
  Configure(newFrame, std::move(newOnComplete), std::move(newOptions));
  Restart();
}

// Start, length and fire time are all in frames here, so useRealTime has no effect. Started at
// frame 100 with a length of 3, the timer fires once the count reaches 103.
double DelayFrameTimer::GetWorldTime() const { return static_cast<double>(engine::FrameCount()); }

void LoopTimer::Restart(double newInterval, Action newOnComplete, TimerOptions newOptions) {
  Restart(newInterval, std::nullopt, std::move(newOnComplete), std::move(newOptions));
}

void LoopTimer::Restart(double newInterval, std::optional<int> newLoopCount, Action newOnComplete,
                        TimerOptions newOptions) {
  loopCount = newLoopCount;
  Configure(newInterval, std::move(newOnComplete), std::move(newOptions));
  Restart();
}

void LoopTimer::Fire() {
  // The next interval starts at the time the turn was due, not at the current time, so delays do
  // not add up. With interval 1 and start 10, a step at 11.3 moves the start to 11 and the next
  // turn is due at 12. It is moved before the callback, whose own Restart would otherwise be
  // overwritten.
  startTime = GetFireTime();
  TakeTurn();
}

void LoopTimer::OnRestart() {
  turnsTaken = 0;
  // This turn counts as one of the loop's turns: three turns at interval 2 come at 0, 2 and 4
  // instead of 2, 4 and 6. When a factory starts the loop, the callback runs before the caller has
  // the handle.
  if (options.executeOnStart) TakeTurn();
}

void LoopTimer::TakeTurn() {
  if (loopCount) ++turnsTaken;
  SafeCall(onComplete);
  // Read after the callback, which may have restarted the loop and set the count back to zero; the
  // loop then goes on.
  if (!loopCount || turnsTaken < *loopCount) return;
  completed = true;
  SafeCall(options.onFinished);
}

void Timer::TimerManager::OnStep() {
  timers.Advance();
  persistenceTimers.Advance();
}

void Timer::TimerManager::Group::Advance() {
  // Timers started by callbacks wait in toAdd, so the list is not extended during the walk. One
  // started by a timer of its own group gets its first update in the next step.
  running.splice(running.end(), toAdd);
  for (auto entry = running.begin(); entry != running.end();) {
    Timer& timer = **entry;
    timer.Update();
    timer.isInManager = !timer.isDone();
    // The list's pointer keeps the timer alive through its update, even if nobody else holds a
    // handle, and is let go only here.
    entry = timer.isInManager ? std::next(entry) : running.erase(entry);
  }
}

void Timer::TimerManager::Group::ForEach(void (Timer::*operation)()) const {
  for (const auto* list : {&running, &toAdd}) {
    for (const auto& timer : *list) std::invoke(operation, *timer);
  }
}

}  // namespace game
