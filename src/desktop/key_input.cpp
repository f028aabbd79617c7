/*
 * Turns SDL's key events into presses and releases on the keyboard it is given, by way of a fixed
 * table.
 */
#include "desktop/key_input.h"

#include <utility>

#include <SDL.h>

namespace desktop {
namespace {

using engine::Key;

// Scancodes name places on the keyboard, not letters, so W, A, S and D keep their shape on other
// layouts.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
};

}  // namespace

void HandleKey(const SDL_Event& event, engine::Keyboard& keyboard) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  for (const auto& [code, key] : kKeys) {
    if (code != event.key.keysym.scancode) continue;
    event.type == SDL_KEYDOWN ? keyboard.Press(key) : keyboard.Release(key);
  }
}

}  // namespace desktop
