#pragma once

#include <vector>

#include "core/framework/singleton.h"
#include "engine/assets/sprite.h"

namespace game {

/// Flies coins to a target on the screen, and credits the wallet as each one arrives. Its children are the coins.
class FlyCoinController : public SingletonComponent<FlyCoinController> {
 public:
  static constexpr int kDefaultFlyCount = 6;
  static void Describe(engine::Fields<FlyCoinController>& fields);

  void OnCreate() override;

  /// Shares `addCoins` among at most `flyCount` coins; the last one takes the remainder.
  void FlyCoin(engine::Vec3 startPosition, engine::Node& end, int addCoins, int flyCount = kDefaultFlyCount);

 private:
  /// The first hidden children, and new ones if those are too few.
  std::vector<engine::Node*> FreeCoins(int count);

  engine::Asset<engine::Sprite> coinSprite;
};

}  // namespace game
