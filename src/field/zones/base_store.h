#pragma once

#include <string>

#include "field/zones/base_trigger.h"

namespace game {

/// Base of the zones that react to the player. It decides what entering does to the game's state and the joystick.
class BaseStore : public BaseTrigger {
 public:
  static bool IsPlayer(const engine::Node& node) { return node.tag == "Player"; }

  void OnCreate() override;
  void OnTriggerEnter(engine::Node& other) override;
  void OnTriggerExit(engine::Node& other) override;

  /// Both are given the player's node.
  virtual void EnterAction(engine::Node& /*obj*/) {}
  virtual void ExitAction(engine::Node& /*obj*/) {}

 protected:
  /// What the player's entry does.
  enum class Entry {
    /// Nothing but the zone's own action.
    PassThrough,
    /// The joystick is hidden, but play goes on.
    Knock,
    /// The joystick is hidden, and steering stops until the building's panel closes.
    Visit,
    /// The same for the pier.
    Board,
  };

  virtual Entry GetEntry() const { return Entry::Visit; }
  virtual void GetTargetPos();
  /// Walks the player in, and moves the camera close.
  void CameraEffect();

  engine::Ref<engine::Node> targetTrans;
  /// The pier keeps its name here while the player is on it.
  std::string currentName;
};

}  // namespace game
