/*
 * Measures the pointer's distance from the stick's centre in half widths of its rectangle, then
 * moves the knob and emits the deflection. Whether the stick is held is decided at the press, so
 * dragging in from outside does nothing.
 */
#include "devtools/demos/joystick.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/design_space.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace game {

using engine::Vec2;

void Joystick::OnStep() {
  const auto& pointer = engine::Slot<engine::Pointer>();
  const float range = engine::RectOf(GetNode()).Size().x / 2;
  const Vec2 offset = (engine::ScreenToDesign(pointer.Position()) - engine::WorldRectOf(GetNode()).Center()) / range;
  if (pointer.WasPressed()) held = glm::length(offset) <= 1;
  if (!held) return;
  // Read after the check above, so the step of the release still centres the knob and emits zero.
  held = pointer.IsHeld();
  const Vec2 deflection = held ? offset / std::max(glm::length(offset), 1.0f) : Vec2(0);
  GetNode().Child(0).Require<engine::UiRect>().SetAnchoredPosition(deflection * range);
  moved.Emit(deflection);
}

}  // namespace game
