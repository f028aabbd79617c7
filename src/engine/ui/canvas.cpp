/*
 * Keeps a canvas among the interface's roots from OnEnable to OnDisable, nested ones included, and
 * names the fields of canvases and fade groups, which the interface reads afresh at each Collect.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
  fields("space", &Canvas::space)("order", &Canvas::order)("ownOrder", &Canvas::ownOrder);
  fields("hitTest", &Canvas::hitTest)("camera", &Canvas::camera);
}

void Canvas::OnEnable() { Slot<Interface>().Enlist(*this); }

void Canvas::OnDisable() { Slot<Interface>().Dismiss(*this); }

void FadeGroup::Describe(Fields<FadeGroup>& fields) {
  fields("alpha", &FadeGroup::alpha)("blocksTouches", &FadeGroup::blocksTouches);
}

}  // namespace engine
