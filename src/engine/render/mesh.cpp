/*
 * Builds the unit square that all callers share and fits a mesh's bounds to its vertices.
 */
#include "engine/render/mesh.h"

namespace engine {

const Asset<Mesh>& Mesh::Square() {
  static const Asset<Mesh> square = [] {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
      mesh->vertices.push_back({Vec3(corner.x - 0.5f, 0, corner.y - 0.5f), kUp, kWhite, 1});
    }
    mesh->FitBounds();
    return mesh;
  }();
  return square;
}

void Mesh::FitBounds() {
  // Starting from a real vertex keeps the origin out of the box; without vertices the box is a
  // point at zero.
  const Vec3 first = vertices.empty() ? Vec3(0) : vertices.front().position;
  bounds = {first, first};
  for (const MeshVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
}

}  // namespace engine
