#pragma once

#include "engine/render/mesh_source.h"

namespace engine {

/// Shows a mesh at its node. Without a mesh it is an invisible box of `size` around `center`, for measuring layouts.
class MeshRenderer : public MeshSource {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  const Asset<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(Asset<Mesh> mesh);
  /// Shared with all who use it. Null stands for a plain, lit, white one.
  const Asset<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Asset<Material> material) { material_ = std::move(material); }
  /// The material, for changing it here alone; a shared one is replaced by a copy first.
  Material& OwnMaterial();

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  /// In world space, and current also while hidden.
  engine::Bounds Bounds() const;

  void Submit(MeshSink& sink) const override;

 private:
  std::optional<engine::Bounds> Extent() const override { return LocalBounds(); }
  engine::Bounds LocalBounds() const;

  Asset<Mesh> mesh_;
  Asset<Material> material_;
  bool visible_ = true;
  Vec3 center_;
  Vec3 size_{1};
};

}  // namespace engine
