/*
 * Derives the state of the boost from one saved start time: it runs while the time since then is
 * within a fixed length. A repeating timer merely announces the status, pauses itself once the
 * boost is over and is restarted by the next one. Initialize has to come first, as it creates that
 * timer.
 */
#include "core/economy/income_gain_system.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/helper.h"
#include "core/framework/timer.h"
#include "core/save/archive_system.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The configured length is in minutes. The product is a floating-point duration, which needs
// explicit rounding to become whole engine ticks.
constexpr auto kBoostLength = std::chrono::round<engine::Duration>(GameStaticConfig::IncomeGainDuration * 1.0min);

struct StatusTick {
  std::shared_ptr<Timer> counter;
};

}  // namespace

void IncomeGainSystem::Initialize() {
  auto& counter = engine::Slot<StatusTick>().counter;
  if (counter) return;
  // Captures the slot's pointer by reference, because the timer is assigned only after this
  // function object is made. Announcing before pausing lets listeners hear of the end.
  const auto tick = [&counter] {
    UpdateCounter();
    if (!isCounting()) counter->Pause();
  };
  counter = Timer::LoopAction({}, 1, tick, {.useRealTime = true});
}

void IncomeGainSystem::IncomeGainStart() {
  // Saved before the announcement, so that listeners already see the boost running.
  ArchiveSystem::SetIncomeGainStartTime(engine::DateTime::Now());
  UpdateCounter();
  Timer::Restart(engine::Slot<StatusTick>().counter);
}

void IncomeGainSystem::UpdateCounter() {
  CustomEventManager::DispatchEvent(CustomEventNames::OnIncomeGainStatusChanged);
}

bool IncomeGainSystem::isCounting() { return timerSub() <= kBoostLength; }

float IncomeGainSystem::GainRate() { return isCounting() ? GameStaticConfig::IncomeGainRate : 0; }

engine::Duration IncomeGainSystem::timerSub() { return engine::DateTime::Now() - ArchiveSystem::IncomeGainStartTime(); }

std::string IncomeGainSystem::TimerString() {
  // The text drops fractions; the extra second keeps it from reading zero while the boost still runs.
  return Helper::GetTimerString(engine::DateTime::Now(), ArchiveSystem::IncomeGainStartTime() + kBoostLength + 1s,
                                true);
}

}  // namespace game
