#pragma once

#include "engine/base/task.h"

namespace game {

/// Creates the roots of the interface: the main canvas with the home screen on it, and the rocker's canvas.
class UICanvasController {
 public:
  /// Only the first call of a run does anything.
  static engine::Task<> Initialize();
};

}  // namespace game
