#pragma once

#include <map>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/render/draw_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_buffers.h"

namespace engine {

class Camera;

/// Draws the meshes that a camera sees into a cleared framebuffer with depth.
class WorldPass {
 public:
  WorldPass();

  void Draw(const Camera& camera, DrawCounts& counts);

 private:
  void Prepare(const Batch& batch);
  const gl::Texture& TextureOf(const Sprite& sprite);

  DrawList list_;
  std::map<Shading, std::unique_ptr<gl::Program>> programs_;
  // An entry goes when nothing else holds its key.
  std::map<Asset<Mesh>, MeshBuffers> meshes_;
  std::map<std::shared_ptr<const Sprite::Artwork>, gl::Texture> textures_;
};

}  // namespace engine
