#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

class Drawable;
class Layout;

/// A node that is drawn or can be touched, with all that the nodes above it do to it.
struct Shown {
  Node* node = nullptr;
  /// Null for a node that only blocks touches.
  Drawable* drawable = nullptr;
  CanvasSpace space = CanvasSpace::Screen;
  int order = 0;
  /// Its place in the trees, which decides between equal orders.
  size_t sequence = 0;
  float alpha = 1;
  bool blocksTouches = true;
  /// In design units.
  std::optional<Rect> clip;
  /// What pressed buttons do to the picture: a world point p is drawn at p * sinkScale + sinkShift.
  float sinkScale = 1;
  Vec2 sinkShift;
};

/// Knows what the interface shows and in which order, and keeps it laid out. Hidden nodes cost it nothing.
class Interface {
 public:
  /// Places every rectangle anew if the screen has changed its size.
  void FollowScreen();
  /// Rebuilds the layouts that are due.
  void LayOut();

  /// From back to front: the world's first, then the screen's. Valid until the scene changes.
  std::vector<Shown> Collect() const;
  /// The node that a touch at a screen position lands on, or null if it goes through to the world.
  Node* NodeAt(Vec2 pixels) const;

  /// For live canvases, and live drawables that have no canvas.
  void Enlist(Component& root) { roots_.emplace_back(&root); }
  void Dismiss(Component& root) { std::erase(roots_, Ref(&root)); }
  void Schedule(Layout& layout);

 private:
  std::vector<Ref<Component>> roots_;
  std::vector<Ref<Layout>> dueLayouts_;
  Vec2 screenSize_;
};

}  // namespace engine
