#pragma once

#include "engine/scene/component.h"

namespace game {

/// Gives the canvas on its node the interface camera.
class CanvasCameraController : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace game
