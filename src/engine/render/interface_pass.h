#pragma once

#include <vector>

#include "engine/render/draw_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/interface_atlas.h"
#include "engine/ui/drawable.h"
#include "engine/ui/interface.h"

namespace engine {

/// Draws the canvases. A new draw is needed only where the clipping or the page of the atlas changes.
class InterfacePass {
 public:
  InterfacePass();

  /// Gathers the frame. Without a camera, what is in the world is left out.
  void Prepare(const Camera* camera, const std::vector<Sighting>& sightings);
  /// What things in the world can hide; it needs their depth.
  void DrawInWorld(DrawCounts& counts) const { Draw(true, counts); }
  void DrawOnTop(DrawCounts& counts) const { Draw(false, counts); }
  /// Marks what is drawn in the world before a model in sight, such as the letters of a sign, so that its silhouette
  /// keeps off it and it reads as it would without the model. Needs the depth of what hides things.
  void KeepSilhouettesOff(DrawCounts& counts) const;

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
    /// A model in sight stands behind it, so it goes over that model's pixels whatever their depth.
    bool overSighting = false;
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

  /// `before` holds where on the screen the models in sight are that stand behind it.
  void Add(const Shown& shown, const Mat4& toClip, const std::vector<Rect>& before);
  void Add(const Patch& patch, const Mat4& toClip, Density density, Batch state, const std::vector<Rect>& before);
  void Draw(bool inWorld, DrawCounts& counts) const;
  void Draw(const Batch& batch, DrawCounts& counts) const;

  gl::Program program_;
  gl::Buffer buffer_;
  gl::VertexArray layout_;
  InterfaceAtlas atlas_;
  std::vector<Patch> patches_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Rect> before_;
};

}  // namespace engine
