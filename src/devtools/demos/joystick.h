#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace game {

/// A stick in a fixed place on the screen. Its first child is the knob.
class Joystick : public engine::Component {
 public:
  void OnStep() override;

  /// Gets the deflection, up to a length of 1, in each step that the stick is held, and zero when it is let go.
  engine::Signal<engine::Vec2> moved;

 private:
  bool held = false;
};

}  // namespace game
