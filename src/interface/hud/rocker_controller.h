#pragma once

#include "field/player/rocker_base.h"

namespace game {

/// The joystick that appears under the finger. Its node is the base; positions are screen pixels.
class RockerController : public RockerBase {
 public:
  static void Describe(engine::Fields<RockerController>& fields) { fields("rocker", &RockerController::rocker); }
  void OnCreate() override;

  void Show(engine::Vec2 screenPosition) override;
  float OnTouchMove(engine::Vec2 screenPosition) override;
  void Hide() override;
  engine::Vec3 ConvertScreenToCanvas(engine::Vec2 screenPosition) const;

 private:
  engine::Ref<engine::Node> rocker;
  float range = 0;
};

}  // namespace game
