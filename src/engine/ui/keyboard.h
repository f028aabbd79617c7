#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// The keys that anything listens to, by their place on the keyboard.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, LeftShift, LeftControl };

/// The state of the keys. Only developers' scenes use them; the game is played with the `Pointer` alone.
class Keyboard {
 public:
  // What the host reports, at any time between steps.
  void Press(Key key) {
    struck_ |= Bit(key) & ~down_;
    down_ |= Bit(key);
  }
  void Release(Key key) { down_ &= ~Bit(key); }

  /// Takes in what was reported. A key that went down and up again since the last step is held for this one.
  void Step() {
    pressed_ = std::exchange(struck_, 0);
    held_ = down_ | pressed_;
  }

  bool IsHeld(Key key) const { return (held_ & Bit(key)) != 0; }
  bool WasPressed(Key key) const { return (pressed_ & Bit(key)) != 0; }

 private:
  static uint32_t Bit(Key key) { return 1U << static_cast<int>(key); }

  uint32_t down_ = 0;
  uint32_t struck_ = 0;
  uint32_t held_ = 0;
  uint32_t pressed_ = 0;
};

}  // namespace engine
