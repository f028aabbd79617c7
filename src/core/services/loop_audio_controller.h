#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps the sound source on its node muted while the player has sound switched off.
class LoopAudioController : public engine::Component {
 public:
  void OnCreate() override;

 private:
  void ApplySetting();
};

}  // namespace game
