#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Button;
class Node;
class ScrollView;

/// Turns what the pointer does into presses and clicks of buttons and drags of scroll views.
class Touches {
 public:
  void Step();
  /// In the step of a press this is what was true when the finger came down, whatever has opened or closed since.
  bool IsPointerOverInterface() const;

  void Enlist(ScrollView& view);
  void Dismiss(ScrollView& view);

 private:
  void Press(Vec2 pointer);
  void Hold(Vec2 pointer);
  void Release(Vec2 pointer);
  bool IsOnButton(Vec2 pointer) const;
  void LetGoOfButton();

  std::vector<Ref<ScrollView>> scrollViews_;
  bool pressWasBlocked_ = false;
  Vec2 pressedAt_;
  Ref<Button> button_;
  Ref<ScrollView> scrollView_;
  bool dragging_ = false;
};

inline bool IsPointerOverInterface() { return Slot<Touches>().IsPointerOverInterface(); }

}  // namespace engine
