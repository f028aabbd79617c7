/*
 * Times a minimal drawing of the plants in view, as a yardstick for the game's whole frame. The
 * game draws once, and its camera then decides which batches are gathered. Those with plant meshes
 * get buffers of their own and are drawn repeatedly into an offscreen target. Preparation stays
 * outside the timing.
 */
#include "bench/bare_draw.h"

#include <unordered_set>

#include "bench/figures.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace bench {
namespace {

// As plain as an instanced draw gets: no light, no filter, no sea, no interface; the colour of each vertex, with depth.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 4) in mat3x4 rows;
uniform mat4 viewProjection;
out vec4 paint;
void main() {
  gl_Position = viewProjection * vec4(vec4(position, 1.0) * rows, 1.0);
  paint = color;
}
)";
constexpr std::string_view kFragment = R"(
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; }
)";

/// The meshes of the plants that stand in the scene.
std::unordered_set<const engine::Mesh*> PlantMeshes() {
  // A renderer counts when it or any node above it has the tag, so the parts of a plant are found
  // too. Plants that share a mesh add it once. The pointers are only good while the meshes are
  // alive.
  std::unordered_set<const engine::Mesh*> meshes;
  for (const engine::MeshRenderer* renderer :
       engine::Slot<engine::Scene>().Root().GetAllBelow<engine::MeshRenderer>()) {
    for (const engine::Node* node = &renderer->GetNode(); node != nullptr; node = node->Parent()) {
      if (node->tag == "Tree" && renderer->GetMesh()) meshes.insert(renderer->GetMesh().get());
    }
  }
  return meshes;
}

}  // namespace

double BareDrawMilliseconds(test::TestApp& app) {
  app.Draw();  // The game's own frame leaves the context as the game's drawing finds it.
  const glm::ivec2 size = app.host.screen.size;
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec3 eye = camera.GetNode().Position();
  const engine::Mat4 viewProjection = camera.RelativeViewProjection();

  engine::DrawList list;
  const std::unordered_set<const engine::Mesh*> plants = PlantMeshes();
  std::vector<std::pair<engine::MeshBuffers, std::vector<engine::MeshInstance>>> batches;
  for (const engine::Batch* batch : list.Gather(engine::Frustum(eye, viewProjection))) {
    // Buffers are built here, ahead of the timed runs, which then only draw.
    if (plants.contains(batch->mesh.get())) batches.emplace_back(engine::MeshBuffers(*batch->mesh), batch->instances);
  }

  // A target of the screen's size makes the number of pixels comparable with the game's frame.
  const engine::gl::Framebuffer framebuffer;
  const engine::gl::Renderbuffer color;
  const engine::gl::Renderbuffer depth;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glBindRenderbuffer(GL_RENDERBUFFER, color.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Id());
  glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
  glViewport(0, 0, size.x, size.y);

  const engine::gl::Program program(kVertex, kFragment);
  program.Use();
  program.Set("viewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Clockwise triangles are the front ones here; with the default order, culling would remove the
  // faces that should be seen.
  glFrontFace(GL_CW);
  const double milliseconds = MedianMilliseconds(
      120,
      [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const auto& [buffers, instances] : batches) buffers.Draw(instances);
        // Waits until the graphics card is done. Without it the clock would mostly measure how
        // fast the commands are handed over.
        glFinish();
      },
      [] {});
  // The app goes on drawing in this context, so the switches and bindings are put back before the
  // local objects are deleted on return.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return milliseconds;
}

}  // namespace bench
