/*
 * Measures the time since the saved quit time once and turns it into dollars and diamonds on
 * request, without paying them. If there was an earlier run, Initialize announces the reward and
 * leaves the quit time alone until StartQuitTimeStamp is called. On a first run, stamping starts
 * at once.
 */
#include "core/economy/offline_reward_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/timer.h"
#include "core/save/archive_system.h"

namespace game {
namespace {

// A run that ends between two stamps leaves a quit time up to this much too early.
constexpr double kStampSeconds = 30;
constexpr double kDollarsPerMinute = 72;
constexpr double kMinutesPerDiamond = 20;

struct Absence {
  bool initialized = false;
  bool allowShow = false;
  bool stamping = false;
  std::chrono::duration<double, std::chrono::minutes::period> timeSub{};
};

/// 1 on the first island, and 2 from the 41st on.
float RateOn(int island) {
  constexpr float kBase = 0.975f;
  constexpr float kPerIsland = 0.025f;
  constexpr float kHighest = 2;
  const float rise = kPerIsland * static_cast<float>(island);
  return std::min(kHighest, kBase + rise);
}

}  // namespace

void OfflineRewardSystem::Initialize() {
  auto& absence = engine::Slot<Absence>();
  // The exchange answers with the old value, so only the first call gets past it.
  if (std::exchange(absence.initialized, true)) return;
  const engine::DateTime lastQuit = ArchiveSystem::LastQuitTime();
  // A default time means that no quit was ever saved.
  absence.allowShow = lastQuit != engine::DateTime();
  if (!absence.allowShow) return StartQuitTimeStamp();
  absence.timeSub = engine::DateTime::Now() - lastQuit;
  CustomEventManager::DispatchEvent(CustomEventNames::OnOfflineRewardDue);
}

void OfflineRewardSystem::StartQuitTimeStamp() {
  if (std::exchange(engine::Slot<Absence>().stamping, true)) return;
  // Stamps at once as well, so that a run shorter than the interval still leaves a quit time.
  Timer::LoopAction({}, kStampSeconds, UpdateQuitTime, {.executeOnStart = true});
}

bool OfflineRewardSystem::allowShow() { return engine::Slot<Absence>().allowShow; }

void OfflineRewardSystem::UpdateQuitTime() { ArchiveSystem::SetLastQuitTime(engine::DateTime::Now()); }

StuOfflineRewardData OfflineRewardSystem::GetRewardAmount() {
  // The time away is negative if the clock has been set back.
  const double minutes =
      std::clamp<double>(engine::Slot<Absence>().timeSub.count(), 0, GameStaticConfig::OfflineRewardDefaultDuration);
  // If the cap allows it, 50 minutes on island 50 earn 50 * 72 * 2 = 7200 dollars, and 50 / 20 =
  // 2.5 is cut to 2 diamonds.
  return {.dollarAmount = std::trunc(minutes * kDollarsPerMinute * RateOn(ArchiveSystem::CurrentLevel())),
          .diamondAmount = static_cast<int>(minutes / kMinutesPerDiamond)};
}

}  // namespace game
