#pragma once

#include "engine/ui/keyboard.h"

union SDL_Event;

namespace desktop {

/// Passes an event on if it is about one of the keyboard's keys.
void HandleKey(const SDL_Event& event, engine::Keyboard& keyboard);

}  // namespace desktop
