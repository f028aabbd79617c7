#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/mesh_source.h"

namespace engine {

/// One appearance of a mesh, as the shaders read it.
struct MeshInstance {
  /// Of the matrix from the mesh to the world, with the camera's position taken off.
  std::array<Vec4, 3> rows;
  Vec4 tint;
  float grey;
  float roundness;
};

/// What one draw call draws.
struct Batch {
  Asset<Mesh> mesh;
  Surface surface;
  bool blended;
  /// The instances are mirror images, which turns their triangles round.
  bool mirrored;
  std::vector<MeshInstance> instances;
};

/// Sorts what is in view into as few batches as there can be.
class DrawList final : public MeshSink {
 public:
  /// The batches of the running scene in the order of drawing. They last until the next call.
  const std::vector<Batch*>& Gather(const Frustum& view);

  void Add(const Asset<Mesh>& mesh, const Material* material, const Mat4& world, Color color) override;

 private:
  Batch& BatchFor(const Asset<Mesh>& mesh, const Surface& surface, bool blended, bool mirrored);
  void Sort();

  Frustum view_;
  double time_ = 0;
  /// Batches are kept from frame to frame for the sake of their memory.
  std::vector<Batch> batches_;
  std::unordered_multimap<const Mesh*, size_t> batchesByMesh_;
  std::vector<Batch*> order_;
};

}  // namespace engine
