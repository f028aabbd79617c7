#pragma once

#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace test {

/// A GL context without a display, with a renderer and something to draw on.
class Offscreen {
 public:
  /// Made on first use and kept to the end of the process, since a driver is slow to start and unsafe to unload.
  static Offscreen& Shared();

  /// Draws the running `App`; throws if GL reports an error.
  engine::DrawCounts Draw(glm::ivec2 size);

 private:
  Offscreen() = default;

  engine::Renderer renderer_;
  engine::gl::Framebuffer framebuffer_;
  engine::gl::Renderbuffer color_;
  glm::ivec2 size_{0};
};

}  // namespace test
