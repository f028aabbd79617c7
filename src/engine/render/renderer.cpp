#include "engine/render/renderer.h"

#include <malloc.h>

#include "engine/base/host.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"

namespace engine {

struct Renderer::Passes {};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  counts_ = {};
  const glm::ivec2 size = CurrentHost().screen.size;
  const Camera* camera = Camera::Main();
  const Color background = camera != nullptr ? camera->background : kBlack;
  glViewport(0, 0, size.x, size.y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMebibyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 256 * kMebibyte);
  mallopt(M_TOP_PAD, 16 * kMebibyte);
#endif
}

}  // namespace engine
