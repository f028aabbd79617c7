/*
 * Follows one press from start to end: Press remembers the button and scroll view under the
 * finger, Hold decides whether it has become a drag, and Release ends the drag or clicks. Once a
 * drag begins the button is let go, so one press never both scrolls and clicks.
 */
#include "engine/ui/touches.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// How far, in design units, a finger may slip before its tap becomes a drag.
constexpr float kDragThreshold = 24;

template <class T>
T* LiveAbove(const Node* node) {
  T* component = node != nullptr ? node->GetAbove<T>() : nullptr;
  return component != nullptr && component->IsLive() ? component : nullptr;
}

}  // namespace

void Touches::Step() {
  const auto& pointer = Slot<Pointer>();
  if (pointer.WasPressed()) Press(pointer.Position());
  // Hold also runs in the step of the release, so the finger's last movement still counts and can
  // turn the tap into a drag.
  if (pointer.IsHeld() || pointer.WasReleased()) Guarded([&] { Hold(pointer.Position()); });
  // Views report before any click, so that a position which the game sets is never heard in the same step.
  for (const Ref<ScrollView> view : std::vector(scrollViews_)) {
    if (view && view->IsLive()) Guarded([view] { view->Advance(); });
  }
  if (pointer.WasReleased()) Guarded([&] { Release(pointer.Position()); });
}

bool Touches::IsPointerOverInterface() const {
  const auto& pointer = Slot<Pointer>();
  return pointer.WasPressed() ? pressWasBlocked_ : Slot<Interface>().NodeAt(pointer.Position()) != nullptr;
}

void Touches::Enlist(ScrollView& view) { scrollViews_.emplace_back(&view); }

void Touches::Dismiss(ScrollView& view) {
  std::erase(scrollViews_, Ref(&view));
  if (scrollView_.Get() == &view) scrollView_ = nullptr;
}

void Touches::Press(Vec2 pointer) {
  const Node* touched = Slot<Interface>().NodeAt(pointer);
  pressWasBlocked_ = touched != nullptr;
  pressedAt_ = pointer;
  dragging_ = false;
  button_ = LiveAbove<Button>(touched);
  if (button_ && !button_->IsInteractable()) button_ = nullptr;
  scrollView_ = LiveAbove<ScrollView>(touched);
  if (scrollView_) scrollView_->StopGliding();
}

void Touches::Hold(Vec2 pointer) {
  if (scrollView_ && !dragging_ && glm::distance(pointer, pressedAt_) > kDragThreshold * PixelsPerUnit()) {
    dragging_ = true;
    LetGoOfButton();
    // Starts from where the finger came down, so the Drag that follows makes the content catch up
    // with the distance already slipped.
    scrollView_->BeginDrag(pressedAt_);
  }
  if (scrollView_ && dragging_) scrollView_->Drag(pointer);
  if (button_) button_->SetPressed(IsOnButton(pointer));
}

void Touches::Release(Vec2 pointer) {
  if (scrollView_ && dragging_) scrollView_->EndDrag();
  // Kept apart because LetGoOfButton clears `button_`, and the button should no longer look
  // pressed when its click runs.
  const Ref<Button> clicked = button_ && IsOnButton(pointer) ? button_ : nullptr;
  LetGoOfButton();
  if (clicked) clicked->Click();
}

bool Touches::IsOnButton(Vec2 pointer) const {
  return LiveAbove<Button>(Slot<Interface>().NodeAt(pointer)) == button_.Get();
}

void Touches::LetGoOfButton() {
  if (button_) button_->SetPressed(false);
  button_ = nullptr;
}

}  // namespace engine
