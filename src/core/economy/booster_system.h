#pragma once

#include <string>
#include <vector>

#include "core/framework/booster_type.h"
#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace engine {
struct Prefab;
struct Sprite;
}  // namespace engine

namespace game {

/// The name of a style ends the name of the sprite.
enum class BoosterIconStyle { Button, Dialog };

/// The timed advantages: which are active and until when, which are on offer, and when one appears in the field.
class BoosterSystem {
 public:
  /// Drops the boosters that ended while the game was closed.
  static void Initialize();

  /// A booster is active until it is removed, even if its time is up.
  static bool IsActive(BoosterType type);
  /// Activates a booster or extends it, and takes it off the offer.
  static void Add(BoosterType type);
  static void Remove(BoosterType type);

  static std::vector<BoosterType> ListBoosterTypes();
  /// Makes two different kinds the offer.
  static std::vector<BoosterType> GenerateRandomBoostersInUI();
  /// Adds one of the other kinds to the offer.
  static void GenerateOneBoosterInUI(const std::vector<BoosterType>& excludeType);
  static BoosterType GenerateRandomBoosterInGame();

  static engine::Task<engine::Asset<engine::Sprite>> GetBoosterIcon(BoosterType type, BoosterIconStyle style);
  static engine::Task<engine::Asset<engine::Prefab>> GetBoosterPickup(BoosterType type);
  /// In the current language. The short name is the same as the long one.
  static std::string GetBoosterName(BoosterType type, bool forShort = false);

  /// The first cut schedules a pick-up, and the first one after it is due brings it. No other follows until the
  /// schedule is renewed or cleared.
  static void OnCutOneWeed(engine::Vec3 position);
  static void ReGenerateInGameBooster();
  static void RecoverNextBoosterTime();
  static void RecoverData() { RecoverNextBoosterTime(); }
};

}  // namespace game
