/*
 * Turns SDL's mouse and finger events into one pointer measured in pixels from the bottom left.
 * The source that presses first holds the pointer, and the others are ignored until it lets go.
 */
#include "desktop/pointer_input.h"

#include <SDL.h>

namespace desktop {

using engine::Vec2;

void PointerInput::Handle(const SDL_Event& event, Vec2 points, Vec2 pixels) {
  const auto fromTop = [pixels](Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * pixels; };
  // In a window of 540x960 points and 1080x1920 pixels, a mouse at (135, 240) is at the fraction
  // (0.25, 0.25), which becomes (270, 1440) once y is flipped.
  const auto mouse = [&](const auto& report) { return fromTop(Vec2(report.x, report.y) / points); };
  const auto finger = [&] { return fromTop({event.tfinger.x, event.tfinger.y}); };
  // SDL repeats touches as mouse events.
  const auto isLeftButton = [&] {
    return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (isLeftButton()) Press(std::nullopt, mouse(event.button));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) Move(std::nullopt, mouse(event.motion));
      break;
    case SDL_MOUSEBUTTONUP:
      if (isLeftButton()) Release(std::nullopt, mouse(event.button));
      break;
    case SDL_FINGERDOWN: Press(event.tfinger.fingerId, finger()); break;
    case SDL_FINGERMOTION: Move(event.tfinger.fingerId, finger()); break;
    case SDL_FINGERUP: Release(event.tfinger.fingerId, finger()); break;
    default: break;
  }
}

// There is no event to take a place from, so the last known one is used. If nothing is held,
// Release ignores the call.
void PointerInput::Cancel() { Release(holder_, position_); }

void PointerInput::Press(Source source, Vec2 position) {
  if (held_) return;
  held_ = true;
  holder_ = source;
  pointer_.Press(position_ = position);
}

void PointerInput::Move(Source source, Vec2 position) {
  if (held_ && source == holder_) pointer_.Move(position_ = position);
}

void PointerInput::Release(Source source, Vec2 position) {
  // Lifting a second finger must not end the press of the first.
  if (!held_ || source != holder_) return;
  held_ = false;
  pointer_.Release(position);
}

}  // namespace desktop
