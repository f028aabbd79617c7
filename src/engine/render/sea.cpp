/*
 * Draws the water as one flat square that moves along with the main camera, its edges a far
 * plane's distance away each way.
 */
#include "engine/render/sea.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

void Sea::Submit(MeshSink& sink) const {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  const Vec3 eye = camera->GetNode().Position();
  const Vec3 center{eye.x, GetNode().Position().y, eye.z};
  sink.Add(Mesh::Square(), material_.get(), Compose(center, {}, Vec3(2 * camera->farPlane)), kWhite);
}

}  // namespace engine
