#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

class UiRect;

/// Lets the finger drag `content` about in the rectangle of that content's parent, the viewport. It blocks touches and
/// hides what lies outside its own rectangle. Content that is too small to scroll rests at the top left.
class ScrollView : public Component {
 public:
  static void Describe(Fields<ScrollView>& fields);

  void OnEnable() override;
  void OnDisable() override;

  /// From 0 with the left or bottom end in view to 1 with the right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  void StopGliding() { velocity_ = {}; }

  // The steps of a drag, with the pointer in screen pixels. Beginning again in mid-drag takes hold of the content
  // where it is now.
  virtual void BeginDrag(Vec2 pointer);
  virtual void Drag(Vec2 pointer);
  virtual void EndDrag();

  /// Lets the content glide, keeps it within its ends and reports where it is.
  void Advance();

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  /// The new normalised position, early in the step after it was set, however it was set.
  Signal<Vec2> scrolled;

 private:
  /// The local positions that the content may take.
  Rect Range() const;
  Vec2 ContentPosition() const;
  void MoveContent(Vec2 position);
  Vec2 InViewport(Vec2 pointer) const;

  bool dragging_ = false;
  Vec2 lastPointer_;
  /// From the pointer to the content's position while it is held.
  Vec2 grip_;
  /// In units a step.
  Vec2 velocity_;
  std::optional<Vec2> reported_;
};

}  // namespace engine
