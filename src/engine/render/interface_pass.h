#pragma once

#include <vector>

#include "engine/render/draw_counts.h"
#include "engine/render/interface_atlas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/interface.h"

namespace engine {

/// Draws the canvases. A new draw is needed only where the clipping or the page of the atlas changes.
class InterfacePass {
 public:
  InterfacePass();

  /// Gathers the frame. Without a camera, what is in the world is left out.
  void Prepare(const Camera* camera);
  /// What things in the world can hide; it needs their depth.
  void DrawInWorld(DrawCounts& counts) const { Draw(true, counts); }
  void DrawOnTop(DrawCounts& counts) const { Draw(false, counts); }

 private:
  struct Vertex {
    Vec4 position;
    /// Premultiplied.
    Vec4 color;
    Vec2 spot;
    /// The colour is multiplied by: texel * x + clamp(texel.a * y + z).
    Vec3 mix;
  };

  struct Batch {
    bool inWorld = false;
    /// Left, bottom, right and top, in pixels.
    glm::ivec4 scissor{0};
    size_t page = 0;
    GLint first = 0;
    GLsizei count = 0;
  };

  /// How many pixels one unit of a node is taken to cover.
  struct Density {
    float glyphs;
    float sprites;
  };

  void Add(const Shown& shown, const Mat4& toClip);
  void Add(const Patch& patch, const Mat4& toClip, Density density, Batch state);
  void Draw(bool inWorld, DrawCounts& counts) const;

  gl::Program program_;
  gl::Buffer buffer_;
  gl::VertexArray layout_;
  InterfaceAtlas atlas_;
  std::vector<Patch> patches_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
