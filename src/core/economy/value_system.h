#pragma once

#include <string_view>

namespace game {

class BaseBuildConfig;

/// Turns attribute levels, boosters and grants into the numbers that the walker and the vehicles go by.
class ValueSystem {
 public:
  /// 1 at 0, rising ever more slowly towards 2.57.
  static float CalculateCoefficient(float x);
  /// Maps levels 11 to 20, and so on, back onto 1 to 10.
  static int ParseIntUnderTen(int level);
  static BaseBuildConfig& data();
  /// Whether the island's targets are met. The level target panel finds out, and the pier asks.
  static bool enableNext();
  static void SetEnableNext(bool enabled);

  static float HumanSpeedScale();
  static float TruckSpeedScale();
  static float FanSizeScale();
  static int FanSizeLevel();
  static int TruckFansizeLevel();
  static int FanSpeedGear();
  static float FanSpeedScale();
  /// The largest int while the capacity is unlimited.
  static int BackpackCapacity();
  static int TruckCapacity() { return BackpackCapacity(); }

  /// The share of its speed that hard weed leaves the player just now.
  static float SpeedScaleAgainstWeed();
  static float RotateSpeedScaleAgainstWeed() { return SpeedScaleAgainstWeed(); }
  /// Eases into the slowdown that a plant of this colour causes on island `currentLevel`, and answers with it. More
  /// plants of the same colour change nothing.
  static float SetSpeedScaleAgainstWeed(bool isTruck, int currentLevel, std::string_view currentColor);
  /// Eases to `rate`. With `recovreColor`, the next plant is judged afresh whatever its colour.
  static void SetSpeedScaleAgainstWeed(float rate, bool recovreColor);
};

}  // namespace game
