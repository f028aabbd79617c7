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
  SightRole sight;
  std::vector<MeshInstance> instances;
};

/// A model that a `Silhouette` keeps in sight, as far as it is in view.
struct Sighting {
  /// Where it stands, at half its height: the text in the world that this lies behind stays on top of it.
  Vec3 Middle() const { return {standing.x, shape.Center().y, standing.z}; }

  const Silhouette* silhouette;
  Vec3 standing;
  Bounds shape;
};

/// Sorts what is in view into as few batches as there can be.
class DrawList final : public MeshSink {
 public:
  /// The batches of the running scene in the order of drawing. They last until the next call.
  const std::vector<Batch*>& Gather(const Frustum& view);

  void Add(const Asset<Mesh>& mesh, const Material* material, const Mat4& world, Color color, SightRole sight) override;
  /// Those of the batches that `Gather` has found.
  const std::vector<Sighting>& Sightings() const { return sightings_; }

 private:
  Batch& BatchFor(const Asset<Mesh>& mesh, const Surface& surface, bool blended, bool mirrored, SightRole sight);
  void Sight(SightRole sight, const Bounds& box);
  void Sort();

  Frustum view_;
  double time_ = 0;
  /// Batches are kept from frame to frame for the sake of their memory.
  std::vector<Batch> batches_;
  std::unordered_multimap<const Mesh*, size_t> batchesByMesh_;
  std::vector<Batch*> order_;
  std::vector<Sighting> sightings_;
};

}  // namespace engine
