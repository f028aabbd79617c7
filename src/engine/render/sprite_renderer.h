#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/mesh_source.h"

namespace engine {

/// Shows a sprite lying flat in the world, with its right edge towards the node's +x and its top towards +z.
class SpriteRenderer : public MeshSource {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  /// In world space, and current also while hidden.
  engine::Bounds Bounds() const;

  void Submit(MeshSink& sink) const override;

  Asset<Sprite> sprite;
  /// In the node's units.
  Vec2 size{1};
  /// The point that lies on the node, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5f};
  Color color;

 private:
  Mat4 SquareToWorld() const;
};

}  // namespace engine
