#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/fields.h"

namespace game {

/// When the windows of an advertisement spot end, in Unix seconds, so that they run on while the game is closed.
struct BaseAdSpotData {
  static constexpr int64_t kNeverShown = std::numeric_limits<int64_t>::max();

  static void Describe(engine::Fields<BaseAdSpotData>& fields);
  bool operator==(const BaseAdSpotData&) const = default;

  int64_t ShowCountDown() const;
  int64_t EffectiveCountDown() const;
  bool IsShow() const { return ShowCountDown() > 0; }
  bool IsEffective() const { return EffectiveCountDown() > 0; }
  bool IsHide() const { return !IsShow() && !IsEffective(); }

  void SetShowInterval(int64_t end) { ShowEndTimestamp = end; }
  void SetEffectiveInterval(int64_t end) { effectiveEndTimestamp = end; }
  void SetHideInterval(int64_t start, int64_t end);

  int64_t ShowEndTimestamp = kNeverShown;
  int64_t effectiveEndTimestamp = 0;
  int64_t HideEndTimestamp = 0;
};

/// The saved windows of the production speed-up button.
struct StorageAdData {
  static void Describe(engine::Fields<StorageAdData>& fields);
  bool operator==(const StorageAdData&) const = default;

  BaseAdSpotData MenuSpeedUpAdData;
};

}  // namespace game
