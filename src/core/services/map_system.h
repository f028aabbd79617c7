#pragma once

#include "engine/assets/sprite.h"

namespace game {

/// The pictures of the islands on the map, a locked and an unlocked one each.
class MapSystem {
 public:
  /// Counts the pictures and starts loading them.
  static void Initialize();
  /// The number of an island's picture. The pictures repeat where there are more islands.
  static int ParseLevel(int level);
  static engine::Task<engine::Asset<engine::Sprite>> GetMapSprite(int level, bool isUnlock);
};

}  // namespace game
