#pragma once

#include "core/framework/singleton.h"

namespace game {

/// What steering asks of the joystick under the finger, which the heads-up display draws. Positions are screen pixels.
class RockerBase : public engine::Component, public HasInstance<RockerBase> {
 public:
  virtual void Show(engine::Vec2 screenPosition) = 0;
  /// Moves the knob, and answers with the share of full speed that it asks for.
  virtual float OnTouchMove(engine::Vec2 screenPosition) = 0;
  virtual void Hide() = 0;
};

}  // namespace game
