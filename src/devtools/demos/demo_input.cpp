/*
 * Looks up a name in the `DemoInput` asset and asks the keyboard, and for buttons also the
 * pointer, about what is bound to it.
 */
#include "devtools/demos/demo_input.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/ui/pointer.h"

namespace game {

using engine::Key;
using engine::Keyboard;
using engine::Slot;

bool DemoInput::WasPressed(const std::string& button) {
  const Binding& binding = Find(button);
  return (binding.pointer && Slot<engine::Pointer>().WasPressed()) ||
         std::ranges::any_of(binding.keys, [](Key key) { return Slot<Keyboard>().WasPressed(key); });
}

float DemoInput::Axis(const std::string& axis) {
  const auto push = [](const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Slot<Keyboard>().IsHeld(key); }) ? 1.0f : 0.0f;
  };
  const Binding& binding = Find(axis);
  // Keys of both directions held together cancel out to 0, and two keys of one direction still
  // give 1.
  return push(binding.keys) - push(binding.opposite);
}

const DemoInput::Binding& DemoInput::Find(const std::string& name) {
  // `at` throws for a name that the asset does not bind.
  return Slot<engine::Assets>().Get<DemoInput>("DemoInput")->bindings.at(name);
}

}  // namespace game
