#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/render/draw_counts.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

/// A framebuffer with depth and stencil, which stands in for the bound one while the world is drawn and smooths its
/// edges.
class SmoothTarget {
 public:
  explicit SmoothTarget(Smoothing smoothing);

  /// Binds and clears it.
  void Begin(glm::ivec2 size, Color background);
  /// Puts the picture into the framebuffer that was bound before, and binds that again.
  void End(DrawCounts& counts) const;

 private:
  void Allocate();

  gl::Framebuffer framebuffer_;
  gl::Renderbuffer depth_;
  // With a filter the colours are in `picture_`, and without one in `samples_`.
  std::optional<gl::Program> filter_;
  std::optional<gl::Texture> picture_;
  gl::Renderbuffer samples_;
  glm::ivec2 size_{0};
  GLenum format_ = GL_NONE;
  GLint destination_ = 0;
};

}  // namespace engine
