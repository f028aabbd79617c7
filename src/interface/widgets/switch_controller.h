#pragma once

#include "engine/scene/node.h"

namespace game {

enum class SwitchType { Music, Sound, Vibration };

/// The two looks of a switch.
class SingleSwitchController : public engine::Component {
 public:
  static void Describe(engine::Fields<SingleSwitchController>& fields);

  bool Status() const { return status; }
  void SetStatus(bool on);

 private:
  engine::Ref<engine::Node> objOn;
  engine::Ref<engine::Node> objOff;
  bool status = false;
};

/// A button that flips one of the player's settings.
class SwitchController : public engine::Component {
 public:
  static void Describe(engine::Fields<SwitchController>& fields) {
    fields("switchType", &SwitchController::switchType);
  }
  void OnCreate() override;
  void OnEnable() override { UpdateStatus(); }

  void UpdateStatus();
  void OnBtnClick();

 private:
  SwitchType switchType = SwitchType::Music;
  engine::Ref<SingleSwitchController> switchController;
};

}  // namespace game
