#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;

/// In the order in which they are drawn.
enum class CanvasSpace {
  /// In the world, hidden by whatever stands before it.
  World,
  /// In the world, but drawn over it.
  AboveWorld,
  /// In design units about the middle of the screen. Only this kind can be touched.
  Screen,
};

/// Shows the images and texts below it, in tree order. Canvases of a higher `order` are in front.
class Canvas final : public Component {
 public:
  static void Describe(Fields<Canvas>& fields);

  void OnEnable() override;
  void OnDisable() override;

  /// A canvas inside another is in that one's space.
  CanvasSpace space = CanvasSpace::Screen;
  int order = 0;
  /// Whether a canvas inside another goes by its own `order` rather than by its place in the tree.
  bool ownOrder = false;
  /// While this is off, touches go through everything below the canvas.
  bool hitTest = true;
  /// The camera that the canvas belongs to, for those who ask. The picture does not depend on it: the screen is seen
  /// straight on, and the world through the main camera.
  Ref<Camera> camera;
};

/// Fades everything on and below its node together. What has faded out completely lets touches through.
class FadeGroup final : public Component {
 public:
  static void Describe(Fields<FadeGroup>& fields);

  float alpha = 1;
  bool blocksTouches = true;
};

}  // namespace engine
