#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/render/draw_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_buffers.h"

namespace engine {

class Camera;

/// Where a model in sight is in front of everything that hides things, as the world pass leaves it in the stencil
/// buffer.
inline constexpr GLint kInSightStencil = 2;
/// Where the tint of a model in sight has been laid already, or is to be kept off.
inline constexpr GLint kTintedStencil = 1;

/// Draws the meshes that a camera sees into a cleared framebuffer with depth and stencil.
class WorldPass {
 public:
  WorldPass();

  /// Finds what is in view. The models in sight are known from here on.
  void Gather(const Camera& camera);
  /// `keepClear` marks, before the silhouettes are drawn, where they are to stay off.
  void Draw(DrawCounts& counts, const std::function<void(DrawCounts&)>& keepClear = {});
  const std::vector<Sighting>& Sightings() const { return list_.Sightings(); }

 private:
  void Prepare(const Batch& batch);
  /// Tints whatever of the models in sight is hidden, each pixel once.
  void DrawSilhouettes(DrawCounts& counts, const std::function<void(DrawCounts&)>& keepClear);
  /// Draws the shapes of the models in sight, with the silhouette's program, where the stencil holds `hiddenBy`.
  void TintShapes(GLint hiddenBy, DrawCounts& counts);
  void Draw(const Batch& batch, DrawCounts& counts);
  const gl::Texture& TextureOf(const Sprite& sprite);

  DrawList list_;
  std::vector<Batch*> order_;
  Vec3 eye_{0};
  /// From a shape to its outline, on each axis of clip space.
  Vec2 outlineShift_{0};
  std::map<Shading, std::unique_ptr<gl::Program>> programs_;
  std::unique_ptr<gl::Program> silhouette_;
  // An entry goes when nothing else holds its key.
  std::map<Asset<Mesh>, MeshBuffers> meshes_;
  std::map<std::shared_ptr<const Sprite::Artwork>, gl::Texture> textures_;
};

}  // namespace engine
