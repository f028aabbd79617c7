#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/pointer.h"

union SDL_Event;

namespace desktop {

/// Makes the game's one pointer out of the left mouse button and the fingers: whichever goes down first has it.
class PointerInput {
 public:
  explicit PointerInput(engine::Pointer& pointer) : pointer_(pointer) {}

  /// The mouse is reported in the window's `points`, of which each may be several `pixels` wide.
  void Handle(const SDL_Event& event, engine::Vec2 points, engine::Vec2 pixels);
  /// Lets go, for when the real release may never be heard of.
  void Cancel();

 private:
  /// The number of a finger, or nothing for the mouse.
  using Source = std::optional<int64_t>;

  void Press(Source source, engine::Vec2 position);
  void Move(Source source, engine::Vec2 position);
  void Release(Source source, engine::Vec2 position);

  engine::Pointer& pointer_;
  bool held_ = false;
  Source holder_;
  engine::Vec2 position_;
};

}  // namespace desktop
