/*
 * Draws a frame in layers: the world into a smoothing target, then the interface on top of the
 * result, or on black without a main camera. The passes share the frame's counts, and the world is
 * gathered first because the interface is prepared from its sightings.
 */
#include "engine/render/renderer.h"

#include <malloc.h>

#include "engine/base/clock.h"
#include "engine/base/host.h"
#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/interface_pass.h"
#include "engine/render/smooth_target.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

// At least one pixel each way, as the size is divided by later.
glm::ivec2 ScreenSize() { return glm::max(glm::ivec2(CurrentHost().screen.size), 1); }

}  // namespace

struct Renderer::Passes {
  explicit Passes(Smoothing smoothing) : target(smoothing) {}

  SmoothTarget target;
  WorldPass world;
  InterfacePass interface;
};

Renderer::Renderer(Smoothing smoothing) : passes_(std::make_unique<Passes>(smoothing)) {}

// Defined here because `Passes` is incomplete in the header, and the `unique_ptr` has to delete
// it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  counts_ = {};
  Slot<Clock>().CountPicture();
  const glm::ivec2 size = ScreenSize();
  glViewport(0, 0, size.x, size.y);
  const Camera* camera = Camera::Main();
  if (camera != nullptr) passes_->world.Gather(*camera);
  passes_->interface.Prepare(camera, passes_->world.Sightings());
  if (camera != nullptr) {
    passes_->target.Begin(size, camera->background);
    passes_->world.Draw(counts_, [this](DrawCounts& counts) { passes_->interface.KeepSilhouettesOff(counts); });
    passes_->interface.DrawInWorld(counts_);
    passes_->target.End(counts_);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  passes_->interface.DrawOnTop(counts_);

  // The list is emptied before the first capture finishes, so one requested meanwhile waits for a
  // later frame.
  for (const auto& capture : std::exchange(Slot<FrameCaptures>().waiting, {})) capture.Finish(ReadPixels());
}

Bitmap Renderer::ReadPixels() {
  const glm::ivec2 size = ScreenSize();
  Bitmap picture(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  // OpenGL hands over the bottom row first.
  picture.FlipRows();
  // Blending may leave any alpha behind, but the picture is opaque.
  for (Pixel& pixel : picture.Pixels()) pixel.a = UINT8_MAX;
  return picture;
}

void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMebibyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 256 * kMebibyte);
  mallopt(M_TOP_PAD, 16 * kMebibyte);
#endif
}

}  // namespace engine
