/*
 * Scrolls by setting the local position of the content's node, within a range worked out anew from
 * the rectangles of content and viewport. An enabled view is enlisted with Touches, which calls
 * BeginDrag, Drag and EndDrag for the finger and Advance in each step. Drag builds up the velocity
 * with which Advance glides on after the release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/ui/design_space.h"
#include "engine/ui/touches.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// The share of its speed that gliding content keeps from step to step.
constexpr float kGlide = 0.955f;
constexpr float kSlowestGlide = 0.2f;
/// How much the latest step of a drag counts towards the speed of the throw.
constexpr float kThrowResponse = 0.4f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields("content", &ScrollView::content)("horizontal", &ScrollView::horizontal)("vertical", &ScrollView::vertical);
}

void ScrollView::OnEnable() { Slot<Touches>().Enlist(*this); }

void ScrollView::OnDisable() {
  Slot<Touches>().Dismiss(*this);
  dragging_ = false;
  StopGliding();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 position(0, 1);
  for (const int axis : {0, 1}) {
    // The value falls as the content moves right or up, hence the subtraction from the maximum.
    // With 300 units of slack and the content 75 up, y is (300 - 75) / 300 = 0.75.
    if (range.Size()[axis] > 0) position[axis] = (range.max - ContentPosition())[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopGliding();
  MoveContent(PointIn(Range(), 1.0f - position));
}

void ScrollView::BeginDrag(Vec2 pointer) {
  dragging_ = true;
  lastPointer_ = InViewport(pointer);
  grip_ = ContentPosition() - lastPointer_;
}

void ScrollView::Drag(Vec2 pointer) {
  const Vec2 point = InViewport(pointer);
  // Touches calls this in each step of a drag, so a finger that rests before the release slows the
  // throw. From standstill, two steps of 10 units give 4, then 6.4.
  velocity_ = Lerp(velocity_, point - std::exchange(lastPointer_, point), kThrowResponse);
  MoveContent(point + grip_);
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Advance() {
  if (!content) return;
  const Vec2 before = ContentPosition();
  MoveContent(dragging_ ? before : before + velocity_);
  if (!dragging_) {
    // Reaching an end does not stop the glide until the next step, so a listener can page on without a jolt.
    const bool moves = glm::distance(ContentPosition(), before) > 0 && glm::length(velocity_) > kSlowestGlide;
    velocity_ *= moves ? kGlide : 0;
  }
  const Vec2 position = NormalizedPosition();
  // Stored before the listeners run, so a position that one of them sets is reported in the next
  // step. The first call finds nothing stored and reports too.
  if (std::exchange(reported_, position) != position) scrolled.Emit(position);
}

Rect ScrollView::Range() const {
  const Rect viewport = RectOf(*content->GetNode().Parent());
  const Rect& rect = content->LocalRect();
  const Vec2 slack = glm::max(rect.Size() - viewport.Size(), 0.0f);
  // The node's position when both top left corners meet. Larger content can only go left and up
  // from there.
  const Vec2 topLeft = PointIn(viewport, {0, 1}) - PointIn(rect, {0, 1});
  return {topLeft - Vec2(slack.x, 0), topLeft + Vec2(0, slack.y)};
}

Vec2 ScrollView::ContentPosition() const { return content->GetNode().LocalPosition(); }

void ScrollView::MoveContent(Vec2 position) {
  const Rect range = Range();
  const Vec2 held = glm::clamp(position, range.min, range.max);
  Node& node = content->GetNode();
  const Vec3 from = node.LocalPosition();
  const Vec3 to(horizontal ? held.x : from.x, vertical ? held.y : from.y, from.z);
  if (to != from) node.SetLocalPosition(to);
}

Vec2 ScrollView::InViewport(Vec2 pointer) const {
  return content->GetNode().Parent()->ToLocal(Vec3(ScreenToDesign(pointer), 0));
}

}  // namespace engine
