#pragma once

#include "engine/base/random.h"
#include "engine/base/slot.h"

namespace game {

/// The tuning that is compiled in.
struct GameStaticConfig {
  /// The longest time away that is paid for, in minutes.
  static constexpr float OfflineRewardDefaultDuration = 120;
  static constexpr float IncomeGainRate = 0.5f;
  /// In minutes.
  static constexpr float IncomeGainDuration = 2;
  static constexpr int InGameArouseDiamondConsume = 10;
  /// In seconds, like the next.
  static constexpr float BoosterEffectDuration = 120;
  static constexpr float BoosterDisappearDuration = 20;
  static constexpr int MuseumUnlockLevel = 4;
  static constexpr int GasStationUnlockLevel = 6;
  static constexpr int UpdatePerFrame = 5;
  /// After this many islands the fields, their pictures on the map and the star rewards come round again, and the
  /// plants grow harder. The scene's "Map", the map's pictures and the "TwoStarDollarReward" table each have exactly
  /// this many, which a content test holds them to.
  static constexpr int IslandCount = 20;

  /// The seconds until the next pick-up, drawn anew at every call.
  static float NextBoosterDuration() {
    constexpr float kShortest = 30;
    constexpr float kLongest = 45;
    return engine::Slot<engine::Random>().Uniform(kShortest, kLongest);
  }
};

}  // namespace game
