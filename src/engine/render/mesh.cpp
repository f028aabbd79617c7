#include "engine/render/mesh.h"

namespace engine {

void Mesh::FitBounds() {
  const Vec3 first = vertices.empty() ? Vec3(0) : vertices.front().position;
  bounds = {first, first};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
}

}  // namespace engine
