#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

struct Glyph;
struct Sprite;

/// One rectangle to draw, in the space of its node: part of a sprite, a glyph, or plain colour.
struct Patch {
  /// A glyph has only a point here: the pen on the baseline.
  Rect area;
  Color color;
  const Sprite* sprite = nullptr;
  /// The part of the sprite, from (0, 0) at its bottom-left corner to (1, 1).
  Rect part{{0, 0}, {1, 1}};
  const Glyph* glyph = nullptr;
  /// How many of the node's units one unit of the sprite covers, or one em of the glyph.
  float magnification = 1;
  /// How far the glyph is grown on every side, in ems.
  float swell = 0;
};

/// Base of what the interface shows; a node has at most one. Outside all canvases it is drawn above the world.
class Drawable : public Component {
 public:
  static void Describe(Fields<Drawable>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnAttached(bool keptWorldPose) override;

  /// Appends what there is to draw, from back to front.
  virtual void Paint(std::vector<Patch>& patches) = 0;

  Color color;
  /// Multiplies the colour. It belongs to the effects of buttons, so that they leave `color` alone.
  Color tint;
  bool blocksTouches = false;

 private:
  void SetLoose(bool loose);

  bool loose_ = false;
};

}  // namespace engine
