#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/routine.h"

namespace engine {
class Component;
}

namespace game {

/// Small conveniences of the SDK and backend code.
class ShortcutExtensions {
 public:
  using Task = std::function<void()>;

  /// Runs `task` once after `delay` seconds of game time, as a routine of `behaviour`.
  static void Schedule(engine::Component& behaviour, float delay, Task task);
  static engine::Routine DoTask(Task task, float delay);

  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
  /// For pointers, `Ref`s and optionals.
  static bool IsNull(const auto& object) { return !object; }
  static bool IsNotNull(const auto& object) { return !IsNull(object); }

  /// Forty upper-case hexadecimal digits.
  static std::string Sha1(std::string_view text);
};

}  // namespace game
