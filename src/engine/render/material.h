#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "engine/base/color.h"

namespace engine {

struct Sprite;

/// Blended surfaces are drawn in the order of this list.
enum class Shading {
  /// Open water: `tint` near the camera, `accent` far from it, with ripples and glints.
  Sea,
  /// A skirt of shallows and lapping foam. The alpha of its vertices runs from 1 at the shore to 0 in open water.
  Foam,
  /// Lit, with bands across the mesh's z axis on its tinted, upward faces.
  Stripes,
  /// What a `SpriteRenderer` uses.
  Picture,
  /// What a `ContactShadow` uses.
  Shadow,
  Lit,
  Unlit,
};

/// Everything about a material that takes a draw call of its own to change.
struct Surface {
  Shading shading = Shading::Lit;
  /// Blends by the alpha of the vertices. A tint that is not opaque does so anyway.
  bool transparent = false;
  /// Shows the backs of triangles too, as single leaves need.
  bool twoSided = false;
  /// The second colour of stripes and of the sea.
  Color accent;
  /// The length of one pair of stripes, and how many pairs they move along by themselves in a second.
  float stripeLength = 0.1f;
  float scrollSpeed = 0;
  /// Shifts the stripes by the sum of its parts, in pairs.
  Vec2 textureOffset;
  Asset<Sprite> picture;

  friend bool operator==(const Surface&, const Surface&) = default;
};

/// How a mesh is coloured. Materials that differ only in what is listed here are drawn together.
struct Material : Surface {
  static constexpr std::array kSuffixes{".material.yaml"};
  static void Describe(Fields<Material>& fields);

  /// Multiplies the tinted parts of a mesh; its alpha applies to all parts.
  Color tint;
  /// How far all colour is drained: 0 not at all, 1 fully.
  float grey = 0;
  /// How far the wind moves a point, as a share of its height in the mesh.
  float sway = 0;
  /// Turns each instance about y and changes its size by up to this share, by where it stands.
  float variation = 0;
  /// The corners of a shadow: 0 for a soft rectangle, 1 for a round blob.
  float roundness = 0;
};

}  // namespace engine
