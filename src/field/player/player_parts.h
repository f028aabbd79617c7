#pragma once

#include "core/framework/pool_manager.h"

namespace game {

/// A wheel that turns while the player steers.
class CarWheelController : public engine::Component {
 public:
  void OnStep() override;
};

/// A saw, which lies flat if its name starts with "c", or a drum. Either spins for ever.
class WheelRotController : public engine::Component {
 public:
  void OnCreate() override;
};

/// The walker's rotor.
class HarvesterRotController : public engine::Component {
 public:
  void OnStep() override;
  void SetSpeed(float value) { speed = value; }
  void SetScale(float value);

 private:
  float speed = 1;
};

/// Shows the one of five swirls round the rotor that goes with its gear.
class HumanEffectCtroller : public engine::Component {
 public:
  void SetChildWhichShow(int gear);
};

/// Drives the animation of a player object, and leaves the footprints that it calls for.
class PlayerAnimatorController : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerAnimatorController>& fields);

  void SetAnimatorState(std::string_view name, bool state);
  void LeftFootEvent() { LeavePrint(AssetPath::LeftFootPrint); }
  void RightFootEvent() { LeavePrint(AssetPath::RightFootPrint); }

 private:
  void LeavePrint(AssetPath kind);
};

}  // namespace game
