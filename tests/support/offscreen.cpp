/*
 * Draws the running app into an offscreen renderbuffer, through one GL context and one renderer
 * that the whole process shares. The first call of `Shared` makes the context and then the object;
 * `Draw` relies on that context being current.
 */
#include "support/offscreen.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

/// What the driver keeps for itself is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:_dri.so\nleak:libgallium\nleak:libEGL\nleak:libLLVM\n";
}

/// Starting a game fills the default quarantine of 256 MiB, and touching that much is most of a test's time.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "quarantine_size_mb=32";
}

namespace test {
namespace {

// Throws unless a context is made and current. No surface is bound to it, so drawing needs the
// framebuffer of `Offscreen`.
void MakeContext() {
  engine::KeepFreedMemory();
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // A failed start also gives `EGL_NO_CONTEXT`, so the one check below covers both.
  EGLContext context = eglInitialize(display, nullptr, nullptr) == EGL_TRUE
                           ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data())
                           : EGL_NO_CONTEXT;
  if (context == EGL_NO_CONTEXT || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    throw std::runtime_error("There is no OpenGL ES 3 driver that works without a display; run scripts/setup.");
  }
}

}  // namespace

Offscreen& Offscreen::Shared() {
  // The pointer is never deleted, so no destructor runs at exit.
  static Offscreen* const shared = [] {
    MakeContext();
    return new Offscreen;
  }();
  return *shared;
}

engine::DrawCounts Offscreen::Draw(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  // The size starts at zero, so the first draw allocates the storage; later draws do so only when
  // the size changes.
  if (std::exchange(size_, size) != size) {
    glBindRenderbuffer(GL_RENDERBUFFER, color_.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.Id());
  }
  renderer_.Draw();
  glFinish();
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw std::runtime_error(fmt::format("Drawing ended in GL error {:#x}.", error));
  }
  return renderer_.Counts();
}

}  // namespace test
