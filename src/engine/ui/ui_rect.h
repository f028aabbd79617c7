#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

class Layout;

/// Gives a node a rectangle that holds on to its parent's. The node's position is the rectangle's pivot, so moving the
/// node and setting the anchored position are the same thing, and both work while the node is inactive.
class UiRect final : public Component {
 public:
  static void Describe(Fields<UiRect>& fields);

  void OnCreate() override { Place(); }
  void OnEnable() override { DisturbLayout(); }
  void OnDisable() override { DisturbLayout(); }
  void OnAttached(bool keptWorldPose) override;

  /// In the node's own space.
  const Rect& LocalRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  void SetSize(Vec2 size) { FitTo(size, FitAxes::Both); }
  /// Takes the size of some content along the given axes only.
  void FitTo(Vec2 content, FitAxes fit);

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  void SetAnchors(Anchors anchors);
  /// The anchors refer to the parent's rectangle less this, so a wider margin draws a stretched side in.
  const Edges& Margin() const { return margin_; }
  void SetMargin(const Edges& margin);

  /// Brings every rectangle on and below a node up to date.
  static void PlaceAll(Node& top);

  /// Hides whatever lies below this node and outside the rectangle. Screen canvases only.
  bool clips = false;
  /// Keeps a `Layout` on the parent from moving this.
  bool floats = false;
  Signal<> resized;

 private:
  /// Follows the parent's rectangle, and says whether this one has changed.
  bool PlaceAlone(bool holdPosition = false);
  void Place();
  /// Tells the layout on the parent, and the one that this has left if it has moved.
  void DisturbLayout();

  Anchors anchors_;
  /// Unless one is given, the pivot is the point that is anchored.
  std::optional<Alignment> pivot_;
  Edges margin_;
  /// What is added to the distance between the anchors.
  Vec2 extraSize_;
  /// An anchored position that has yet to be put into the node's position.
  std::optional<Vec2> pendingPosition_;
  /// The anchor in the parent's space, as it was when the node was last placed.
  Vec2 anchorPoint_;
  Rect rect_;
  Ref<Layout> layout_;
};

/// The rectangle of any node, in its own space. One without a `UiRect` has its parent's; the outermost canvas has the
/// screen's; outside all canvases it is empty.
Rect RectOf(const Node& node);
/// The upright rectangle around a node's, in world x and y.
Rect WorldRectOf(const Node& node);

}  // namespace engine
