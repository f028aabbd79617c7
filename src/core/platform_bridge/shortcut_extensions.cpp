/*
 * Runs a task after a delay as a routine of a component, and turns text into an upper-case SHA-1
 * digest.
 */
#include "core/platform_bridge/shortcut_extensions.h"

#include <utility>

#include "engine/base/digest.h"
#include "engine/scene/component.h"

namespace game {

void ShortcutExtensions::Schedule(engine::Component& behaviour, float delay, Task task) {
  behaviour.StartRoutine(DoTask(std::move(task), delay));
}

engine::Routine ShortcutExtensions::DoTask(Task task, float delay) {
  co_await engine::Seconds(delay);
  task();
}

std::string ShortcutExtensions::Sha1(std::string_view text) {
  std::string digest = engine::Sha1Hex(text);
  // The digits 0 to 9 lie below 'a' in ASCII and stay as they are.
  for (char& digit : digest) {
    if (digit >= 'a') digit += 'A' - 'a';
  }
  return digest;
}

}  // namespace game
