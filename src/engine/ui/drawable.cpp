/*
 * Enlists a drawable with the interface as a root of its own while it is live and finds no canvas
 * above it; drawables under a canvas are found by walking down from that canvas.
 */
#include "engine/ui/drawable.h"

#include "engine/scene/node.h"
#include "engine/ui/interface.h"

namespace engine {

void Drawable::Describe(Fields<Drawable>& fields) {
  fields("color", &Drawable::color)("blocksTouches", &Drawable::blocksTouches);
}

void Drawable::OnEnable() { SetLoose(GetNode().GetAbove<Canvas>() == nullptr); }

void Drawable::OnDisable() { SetLoose(false); }

void Drawable::OnAttached(bool) {
  // A new parent can bring a canvas or take one away. The qualified call repeats only this class's
  // check, not what a derived class does on being enabled.
  if (IsLive()) Drawable::OnEnable();
}

void Drawable::SetLoose(bool loose) {
  // Without a change nothing is done, so a drawable is never enlisted twice.
  if (std::exchange(loose_, loose) == loose) return;
  loose ? Slot<Interface>().Enlist(*this) : Slot<Interface>().Dismiss(*this);
}

}  // namespace engine
