#pragma once

namespace game {

/// Base of the states of a trial state machine; each hook does nothing until it is overridden.
class State {
 public:
  virtual ~State() = default;

  virtual void EnterState() {}
  virtual void UpdateState() {}
  virtual void ExitState() {}

 protected:
  float _usedTime = 0;
};

}  // namespace game
