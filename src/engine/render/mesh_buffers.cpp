/*
 * Turns a plain triangle list into indexed buffers and draws many instances of it in one call. The
 * constructor ties the buffers to the vertex inputs and uploads the mesh once; each draw then
 * uploads only the instances.
 */
#include "engine/render/mesh_buffers.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

/// A mesh with each distinct vertex once, and every triangle clockwise from the front.
struct IndexedMesh {
  explicit IndexedMesh(const Mesh& mesh) {
    std::unordered_map<std::string_view, GLuint> known;
    for (size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
      const MeshVertex* a = &mesh.vertices[first];
      const MeshVertex* b = a + 1;
      const MeshVertex* c = a + 2;
      const Vec3 front = glm::cross(b->position - a->position, c->position - a->position);
      // With corners (0,0,0), (1,0,0) and (0,0,1) the cross product is (0,-1,0); three normals
      // pointing up give -3, so b and c change places.
      if (glm::dot(front, a->normal + b->normal + c->normal) < 0) std::swap(b, c);
      for (const MeshVertex* vertex : {a, b, c}) {
        // The key points into the source mesh, which does not change here; a view into `vertices`
        // would dangle once that grows. Only vertices equal bit for bit are merged.
        const std::string_view bytes(reinterpret_cast<const char*>(vertex), sizeof(MeshVertex));
        const auto [entry, isNew] = known.try_emplace(bytes, vertices.size());
        if (isNew) vertices.push_back(*vertex);
        indices.push_back(entry->second);
      }
    }
  }

  std::vector<MeshVertex> vertices;
  std::vector<GLuint> indices;
};

}  // namespace

// Merging vertices leaves the index count alone: 7 vertices make 2 triangles and 6 indices, both
// here and in the loop above.
MeshBuffers::MeshBuffers(const Mesh& mesh) : indexCount_(mesh.TriangleCount() * 3) {
  inputs_.Attach(vertices_, sizeof(MeshVertex),
                 {{0, 3, offsetof(MeshVertex, position)},
                  {1, 3, offsetof(MeshVertex, normal)},
                  {2, 4, offsetof(MeshVertex, color)},
                  {3, 1, offsetof(MeshVertex, tint)}});
  inputs_.Attach(instances_, sizeof(MeshInstance),
                 {{4, 4, offsetof(MeshInstance, rows)},
                  {5, 4, offsetof(MeshInstance, rows) + sizeof(Vec4)},
                  {6, 4, offsetof(MeshInstance, rows) + 2 * sizeof(Vec4)},
                  {7, 4, offsetof(MeshInstance, tint)},
                  {8, 2, offsetof(MeshInstance, grey)}},
                 1);
  const IndexedMesh indexed(mesh);
  vertices_.Upload(indexed.vertices, GL_STATIC_DRAW);
  indices_.Upload(indexed.indices, GL_STATIC_DRAW);
}

void MeshBuffers::Draw(std::span<const MeshInstance> instances) const {
  inputs_.Bind();
  instances_.Upload(instances);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

}  // namespace engine
