#pragma once

#include "engine/base/color.h"
#include "engine/render/gl.h"

namespace engine {

/// A multisampled framebuffer with depth, which stands in for the bound one while the world is drawn.
class SmoothTarget {
 public:
  /// Binds and clears it.
  void Begin(glm::ivec2 size, Color background);
  /// Puts the picture into the framebuffer that was bound before, and binds that again.
  void End() const;

 private:
  void Allocate();

  gl::Framebuffer framebuffer_;
  gl::Renderbuffer color_;
  gl::Renderbuffer depth_;
  glm::ivec2 size_{0};
  GLenum format_ = GL_NONE;
  GLint destination_ = 0;
};

}  // namespace engine
