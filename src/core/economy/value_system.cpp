/*
 * Looks up the player's levels in the base build table and turns the rows into speeds, sizes and
 * capacity, with boosters and grants overriding some of them. Scales from the table pass through
 * one arctangent curve, which flattens large values. The slowdown in weed keeps state between
 * calls: one overload picks a rate for a plant's colour, the other eases the shared scale towards
 * it, and readers get the value of the moment.
 */
#include "core/economy/value_system.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/config/base_build_config.h"
#include "core/config/in_game_static_config.h"
#include "core/economy/booster_system.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"

namespace game {
namespace {

constexpr int kTopGear = 10;
constexpr int kUnlimited = std::numeric_limits<int>::max();
constexpr double kSlowdownSeconds = 0.3;

struct Passage {
  bool enableNext = false;
};

// The tween writes speedScale over time, and lastColor is the colour judged last.
struct Slowdown {
  engine::Tween speedRateTweener;
  float speedScale = 1;
  std::string lastColor;
};

bool HasLargestBlade() { return BoosterSystem::IsActive(BoosterType::LargerBlade) || ArchiveSystem::MaxFanSize(); }

bool IgnoresResistance() { return BoosterSystem::IsActive(BoosterType::IgnoreResistance) || ArchiveSystem::MaxPower(); }

float SpeedRateIn(int weedLevel) {
  const BaseBuildConfig& rows = ValueSystem::data();
  const int strength = rows[PlayerData::PowerLevel()].Power + rows[PlayerData::SpeedLevel()].Speed +
                       rows[PlayerData::FanSizeLevel()].FanSize + rows[PlayerData::FanSpeedLevel()].FanSpeed;
  // Dividing as floats keeps the fraction; whole numbers would give 0 whenever the strength
  // exceeds the hardness.
  const float ratio = static_cast<float>(rows[weedLevel].WeedHardness) / static_cast<float>(strength);
  for (const StuWeedHardnessAndSpeed& step : InGameStaticConfig::instance().hardnessAndSpeed) {
    // The first step at or above the ratio wins, so the steps have to be in rising order. Hardness
    // 30 against strength 60 is 0.5: with steps at 0.4 and 0.8, the second applies.
    if (step.hardRate >= ratio) return step.speedRate;
  }
  return 1;
}

}  // namespace

float ValueSystem::CalculateCoefficient(float x) { return static_cast<float>(1 + std::atan(double{x})); }

// Taking 1 off before the remainder and adding it afterwards keeps 10 at 10, where a plain
// remainder would give 0. Level 11 becomes 10 % 10 + 1 = 1.
int ValueSystem::ParseIntUnderTen(int level) { return (level - 1) % kTopGear + 1; }

BaseBuildConfig& ValueSystem::data() { return BaseBuildConfig::Instance(); }

bool ValueSystem::enableNext() { return engine::Slot<Passage>().enableNext; }

void ValueSystem::SetEnableNext(bool enabled) { engine::Slot<Passage>().enableNext = enabled; }

float ValueSystem::HumanSpeedScale() { return CalculateCoefficient(data()[PlayerData::SpeedLevel()].FanSpeedScale); }

float ValueSystem::TruckSpeedScale() {
  return CalculateCoefficient(data()[PlayerData::TruckSpeedLevel()].FanSpeedScale);
}

float ValueSystem::FanSizeScale() {
  // The arctangent of so large a number is practically its limit, so the largest blade gets the
  // top of the curve, about 2.57.
  return CalculateCoefficient(HasLargestBlade() ? static_cast<float>(kUnlimited)
                                                : data()[PlayerData::FanSizeLevel()].FanSizeScale);
}

int ValueSystem::FanSizeLevel() { return HasLargestBlade() ? kTopGear : ParseIntUnderTen(PlayerData::FanSizeLevel()); }

int ValueSystem::TruckFansizeLevel() { return HasLargestBlade() ? kTopGear : PlayerData::TruckFansizeLevel(); }

int ValueSystem::FanSpeedGear() { return ParseIntUnderTen(PlayerData::FanSpeedLevel()); }

float ValueSystem::FanSpeedScale() { return CalculateCoefficient(data()[FanSpeedGear()].FanSpeedScale); }

int ValueSystem::BackpackCapacity() {
  const bool isUnlimited = ArchiveSystem::MaxCapacity() || BoosterSystem::IsActive(BoosterType::InfinityCapacity);
  return isUnlimited ? kUnlimited : PlayerData::CurrentCapacity();
}

float ValueSystem::SpeedScaleAgainstWeed() { return engine::Slot<Slowdown>().speedScale; }

float ValueSystem::SetSpeedScaleAgainstWeed(bool isTruck, int currentLevel, std::string_view currentColor) {
  auto& slowdown = engine::Slot<Slowdown>();
  // Answers with the scale as it stands, which may still be easing. Restarting the tween for each
  // plant of a patch would keep dragging out the slowdown.
  if (currentColor == slowdown.lastColor) return slowdown.speedScale;
  slowdown.lastColor = currentColor;
  const float rate = isTruck || IgnoresResistance()
                         ? 1
                         : SpeedRateIn(BaseBuildConfig::GetWeedLevelByColor(currentLevel, currentColor));
  // Passing false keeps the colour stored above; clearing it would make each plant count as a new
  // colour.
  SetSpeedScaleAgainstWeed(rate, false);
  return rate;
}

void ValueSystem::SetSpeedScaleAgainstWeed(float rate, bool recovreColor) {
  auto& slowdown = engine::Slot<Slowdown>();
  if (recovreColor) slowdown.lastColor.clear();
  const auto setScale = [&slowdown](float scale) { slowdown.speedScale = scale; };
  // The old tween has to stop first, or two would write the same scale. The new one starts from
  // the current value, so the speed does not jump.
  slowdown.speedRateTweener.Kill();
  slowdown.speedRateTweener =
      engine::tween::Value(slowdown.speedScale, rate, kSlowdownSeconds, setScale).Eased(engine::Ease::Linear);
}

}  // namespace game
