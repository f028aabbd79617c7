#pragma once

#include "engine/base/slot.h"

namespace engine {

/// One run of the game. It owns everything, so making a new one is a restart. There is one at a time.
class App {
 public:
  explicit App(Host& host);
  /// Tells the game nothing; a run that is destroyed without `Quit` has been killed.
  ~App();

  /// Advances everything by a sixtieth of a second.
  void Step();
  /// While in the background the host neither steps nor draws.
  void SetBackground(bool inBackground);
  bool IsInBackground() const { return inBackground_; }
  /// Gives the game its last chance to save.
  void Quit();

 private:
  Slots slots_;
  bool inBackground_ = false;
};

}  // namespace engine
