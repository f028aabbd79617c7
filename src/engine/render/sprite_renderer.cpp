/*
 * Shows a sprite by stretching and shifting the shared square mesh. `Bounds` and `Submit` use the
 * same matrix, so they agree on where it lies.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields("sprite", &SpriteRenderer::sprite)("size", &SpriteRenderer::size);
  fields("pivot", &SpriteRenderer::pivot)("color", &SpriteRenderer::color);
}

Bounds SpriteRenderer::Bounds() const { return Mesh::Square()->bounds.Transformed(SquareToWorld()); }

void SpriteRenderer::Submit(MeshSink& sink) const {
  if (!sprite) return;
  Material material;
  material.shading = Shading::Picture;
  material.twoSided = true;
  material.picture = sprite;
  sink.Add(Mesh::Square(), &material, SquareToWorld(), color);
}

Mat4 SpriteRenderer::SquareToWorld() const {
  // A size of (4, 2) with the pivot (0, 0) puts the centre at (2, 1), so the bottom left corner
  // lies on the node.
  const Vec2 center = (0.5f - pivot) * size;
  return GetNode().WorldMatrix() * Compose({center.x, 0, center.y}, {}, {size.x, 1, size.y});
}

}  // namespace engine
