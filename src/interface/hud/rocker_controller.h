#pragma once

#include "core/framework/singleton.h"

namespace game {

/// The joystick that appears under the finger. Its node is the base; positions are screen pixels.
class RockerController : public engine::Component, public HasInstance<RockerController> {
 public:
  static void Describe(engine::Fields<RockerController>& fields) { fields("rocker", &RockerController::rocker); }
  void OnCreate() override;

  void Show(engine::Vec2 screenPosition);
  /// Moves the knob, and answers with the share of full speed that it asks for.
  float OnTouchMove(engine::Vec2 screenPosition);
  void Hide();
  engine::Vec3 ConvertScreenToCanvas(engine::Vec2 screenPosition) const;

 private:
  engine::Ref<engine::Node> rocker;
  float range = 0;
};

}  // namespace game
