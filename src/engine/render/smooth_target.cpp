/*
 * Catches the world's drawing in a framebuffer of its own and smooths it on the way to the one
 * that was bound. The constructor settles how: with a filter, a single-sampled texture is blurred
 * along its edges, and without one, multisampled colours are merged by a blit. `Begin` remembers
 * the destination and `End` returns to it, so the two have to come in pairs.
 */
#include "engine/render/smooth_target.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Every driver has this many.
constexpr GLsizei kSamples = 4;

// Needs no vertex data: the vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
// 3), a triangle that covers the screen, with `spot` going from 0 to 1 across the visible part.
constexpr std::string_view kWholeScreen = R"(
out vec2 spot;
void main() {
  spot = 2.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(2.0 * spot - 1.0, 0.0, 1.0);
})";

// Finds which way an edge runs and blurs along it, never across it.
constexpr std::string_view kEdgeFilter = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 spot;
out vec4 pixel;
vec4 Near(vec2 offset) { return textureLod(picture, spot + offset * texel, 0.0); }
float Slope(vec2 offset) { return dot(Near(offset) - Near(-offset), vec4(0.3, 0.55, 0.15, 0.0)); }
void main() {
  float rising = Slope(vec2(0.5, 0.5));
  float falling = Slope(vec2(0.5, -0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  along *= 0.7 / (length(along) + 0.02);
  pixel = 0.5 * (Near(along) + Near(-along));
})";

// Needs a current context, since it asks the driver for its name.
bool IsSoftwareRenderer() {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [driver](const char* name) { return driver.find(name) != std::string_view::npos; });
}

}  // namespace

SmoothTarget::SmoothTarget(Smoothing smoothing) {
  if (smoothing == Smoothing::Affordable && IsSoftwareRenderer()) filter_.emplace(kWholeScreen, kEdgeFilter);
}

void SmoothTarget::Begin(glm::ivec2 size, Color background) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
  // Samples can only be merged into a framebuffer of the same format.
  GLint alphaBits = 0;
  // This has to be read before the next bind, while the destination is still the bound
  // framebuffer.
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  if (size != size_ || format != format_) {
    size_ = size;
    format_ = format;
    Allocate();
  }
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SmoothTarget::End(DrawCounts& counts) const {
  // Only the drawing side is switched, so that the blit still reads from this framebuffer. The
  // reading side follows at the end.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination_);
  if (filter_ && picture_) {
    filter_->Use();
    filter_->Set("texel", 1.0f / Vec2(size_));
    picture_->Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    counts.AddCall(1);
  } else {
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, destination_);
}

void SmoothTarget::Allocate() {
  const auto attach = [this](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // The depth has to have as many samples as the colours, or the framebuffer is incomplete: none
    // beside the filter's texture, four otherwise.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, filter_ ? 0 : kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (filter_) {
    const GLuint texture = picture_.emplace(size_.x, size_.y, nullptr).Id();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  } else {
    attach(samples_, format_, GL_COLOR_ATTACHMENT0);
  }
}

}  // namespace engine
