/*
 * Works out each rectangle from its parent's, the margin, the anchors and an extra size, and keeps
 * the node at its anchored position. A setter changes one input and calls `Place`, which updates
 * this rectangle and goes down the subtree only if the rectangle has changed. Such a change also
 * emits `resized` and asks the parent's `Layout` to rebuild later.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/design_space.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Rect RectAround(const Node& node) {
  for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    if (const auto* rect = above->Get<UiRect>()) return rect->LocalRect();
  }
  const auto* canvas = node.GetAbove<Canvas>();
  return canvas != nullptr && canvas->space == CanvasSpace::Screen ? DesignScreen() : Rect{};
}

}  // namespace

void UiRect::Describe(Fields<UiRect>& fields) {
  fields("anchor", &UiRect::anchors_)("pivot", &UiRect::pivot_)("margin", &UiRect::margin_);
  fields("at", &UiRect::pendingPosition_)("size", &UiRect::extraSize_)("anchorPoint", &UiRect::anchorPoint_);
  fields("clips", &UiRect::clips)("floats", &UiRect::floats);
}

void UiRect::OnAttached(bool keptWorldPose) {
  PlaceAlone(keptWorldPose);
  DisturbLayout();
}

// The extra size is what the distance between the anchors lacks. With anchors from 0 to 1 across
// an inset width of 180, content 100 wide gives -80, and the placed width is 180 - 80 = 100.
void UiRect::FitTo(Vec2 content, FitAxes fit) {
  const Vec2 span = Inset(RectAround(GetNode()), margin_).Size() * (anchors_.max - anchors_.min);
  for (const int axis : {0, 1}) {
    if (Includes(fit, axis)) extraSize_[axis] = content[axis] - span[axis];
  }
  Place();
}

Vec2 UiRect::AnchoredPosition() const {
  return pendingPosition_.value_or(Vec2(GetNode().LocalPosition()) - anchorPoint_);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  pendingPosition_ = position;
  Place();
}

void UiRect::SetAnchors(Anchors anchors) {
  anchors_ = anchors;
  Place();
}

void UiRect::SetMargin(const Edges& margin) {
  margin_ = margin;
  Place();
}

void UiRect::PlaceAll(Node& top) {
  top.Visit([](Node& node) {
    if (auto* rect = node.Get<UiRect>()) rect->PlaceAlone();
    return true;
  });
}

bool UiRect::PlaceAlone(bool holdPosition) {
  Node& node = GetNode();
  const Rect around = Inset(RectAround(node), margin_);
  const Rect anchored{PointIn(around, anchors_.min), PointIn(around, anchors_.max)};
  const Vec2 pivot = pivot_ ? pivot_->point : (anchors_.min + anchors_.max) * 0.5f;

  const Vec2 anchorPoint = PointIn(anchored, pivot);
  // `AnchoredPosition` subtracts the old `anchorPoint_`, so the node has to move before that field
  // is overwritten. If the anchor goes from 100 to 150 with the node at 110, the offset of 10 is
  // kept and the node lands at 160.
  if (pendingPosition_ || (anchorPoint != anchorPoint_ && !holdPosition)) {
    node.SetLocalPosition(Vec3(anchorPoint + AnchoredPosition(), node.LocalPosition().z));
  }
  anchorPoint_ = anchorPoint;
  pendingPosition_.reset();

  // The clamp keeps a side from turning negative: 50 between the anchors and an extra size of -80
  // give 0.
  const Rect rect = AlignIn({}, glm::max(anchored.Size() + extraSize_, 0.0f), pivot);
  if (rect.min == rect_.min && rect.max == rect_.max) return false;
  rect_ = rect;
  DisturbLayout();
  resized.Emit();
  return true;
}

void UiRect::Place() {
  if (PlaceAlone()) PlaceAll(GetNode());
}

// `layout_` remembers the layout that was told last, so a node that changes parents or starts to
// float has its old layout rebuilt too.
void UiRect::DisturbLayout() {
  if (layout_) layout_->RebuildLater();
  const Node* parent = GetNode().Parent();
  layout_ = parent != nullptr && !floats ? parent->Get<Layout>() : nullptr;
  if (layout_) layout_->RebuildLater();
}

Rect RectOf(const Node& node) {
  const auto* rect = node.Get<UiRect>();
  return rect != nullptr ? rect->LocalRect() : RectAround(node);
}

Rect WorldRectOf(const Node& node) {
  const Rect rect = RectOf(node);
  const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(node.WorldMatrix());
  return {Vec2(bounds.min), Vec2(bounds.max)};
}

}  // namespace engine
