#pragma once

#include "core/framework/action.h"

namespace game {

/// Switches between the sound of the idling engine and that of cutting.
class InGameAudios {
 public:
  static void PlayIdle();
  /// `callback` runs when no cut has followed for a moment.
  static void PlayCut(Action callback);
  /// Starts that moment.
  static void StopCut();
};

/// Lets the player feel how hard the weed is.
class InGameVibration {
 public:
  static void CutVibration(float speedRate);
};

}  // namespace game
