#include "engine/render/smooth_target.h"

namespace engine {
namespace {

/// Every driver has this many.
constexpr GLsizei kSamples = 4;

}  // namespace

void SmoothTarget::Begin(glm::ivec2 size, Color background) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
  // Samples can only be merged into a framebuffer of the same format.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  if (size != size_ || format != format_) {
    size_ = size;
    format_ = format;
    Allocate();
  }
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::End() const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination_);
}

void SmoothTarget::Allocate() {
  const auto attach = [this](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  attach(color_, format_, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

}  // namespace engine
