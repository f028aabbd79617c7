/*
 * Turns a button's pressed and interactable flags into two values that move gradually, and shows
 * them as a tint on the drawable of the same node. The setters of those flags only store them and
 * switch stepping on; OnStep moves the values and switches stepping off once both have arrived.
 * Click stands apart from this: it calls the named method first and then emits the signal.
 */
#include "engine/ui/button.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/ui/drawable.h"

namespace engine {
namespace {

/// Moves a value towards 1 or 0, and says whether it is there.
bool Approach(float& value, bool on, float change) {
  // The clamp lands exactly on the end, so the comparison below can come true: with a change of
  // 0.25, 0.9 becomes 1 and not 1.15.
  value = Clamp01(value + (on ? change : -change));
  return value == (on ? 1.0f : 0.0f);
}

}  // namespace

void ButtonColors::Describe(Fields<ButtonColors>& fields) {
  fields("normal", &ButtonColors::normal)("pressed", &ButtonColors::pressed)("disabled", &ButtonColors::disabled);
  fields("fadeSeconds", &ButtonColors::fadeSeconds);
}

void Button::Describe(Fields<Button>& fields) {
  fields("calls", &Button::calls_)("argument", &Button::argument_)("interactable", &Button::interactable_);
  fields("transition", &Button::transition)("colors", &Button::colors_)("sinks", &Button::sinks);
}

void Button::OnEnable() {
  pressed_ = false;
  depth_ = 0;
  // Starts at the end of the fade, so a disabled button appears dimmed at once.
  dimness_ = interactable_ ? 0 : 1;
  ShowState();
}

void Button::OnStart() {
  if (!calls_.empty()) Receiver();  // A misspelt name is reported without waiting for a click.
}

void Button::OnStep() {
  // The divisor is at least one step, so a fade of 0 seconds gives a change of 1 and is over in
  // one step.
  const auto change = static_cast<float>(kStepSeconds / std::max<double>(colors_.fadeSeconds, kStepSeconds));
  const bool sunk = Approach(depth_, pressed_ && interactable_, change);
  const bool dimmed = Approach(dimness_, !interactable_, change);
  ShowState();
  SetStepping(!sunk || !dimmed);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) SetStepping(true);
}

void Button::SetColors(const ButtonColors& colors) {
  colors_ = colors;
  ShowState();
}

void Button::Click() {
  if (!IsLive() || !interactable_) return;
  if (!calls_.empty()) Receiver().Call(calls_, argument_);
  clicked.Emit();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) SetStepping(true);
}

Component& Button::Receiver() const {
  if (Component* receiver = GetNode().FindReceiver(calls_)) return *receiver;
  throw std::runtime_error(
      fmt::format("The button '{}' calls {}, which no component on or above it lists.", GetNode().Path(), calls_));
}

void Button::ShowState() const {
  auto* drawable = GetNode().Get<Drawable>();
  if (drawable == nullptr || transition != ButtonTransition::Tint) return;
  // The disabled colour is blended in last, so at a dimness of 1 it replaces the pressed one
  // entirely.
  drawable->tint = Lerp(Lerp(colors_.normal, colors_.pressed, depth_), colors_.disabled, dimness_);
}

}  // namespace engine
