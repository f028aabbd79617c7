#pragma once

#include <deque>

#include "engine/base/math.h"

namespace engine {

/// The one finger or mouse button that plays the game. Positions are screen pixels from the bottom-left corner.
class Pointer {
 public:
  // What the host reports, at any time between steps.
  void Press(Vec2 position) { events_.push_back({Event::Kind::Press, position}); }
  void Move(Vec2 position) { events_.push_back({Event::Kind::Move, position}); }
  void Release(Vec2 position) { events_.push_back({Event::Kind::Release, position}); }

  /// Takes in what was reported, up to one press or release; the rest waits for the next step.
  void Step();

  Vec2 Position() const { return position_; }
  /// True from the step of the press until the step before the release.
  bool IsHeld() const { return held_; }
  bool WasPressed() const { return held_ && changed_; }
  bool WasReleased() const { return !held_ && changed_; }

 private:
  struct Event {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;
  };

  std::deque<Event> events_;
  Vec2 position_;
  bool held_ = false;
  bool changed_ = false;
};

}  // namespace engine
