#pragma once

#include "core/config/smoker_talking_config.h"
#include "engine/assets/assets.h"

namespace game {

/// Chooses what the smoker talks about.
class SmokerTalkingSystem {
 public:
  /// Lists the conversations, once. The first question does so by itself.
  static void Initialize();
  static engine::Task<engine::Asset<SmokerTalkingConfig>> GetOneQuestion();
};

}  // namespace game
