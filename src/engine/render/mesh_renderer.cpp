/*
 * Hands a node's mesh and material to the sink with the node's world matrix, and measures the
 * mesh, or a plain box without one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields("mesh", &MeshRenderer::mesh_)("material", &MeshRenderer::material_)("visible", &MeshRenderer::visible_);
  fields("center", &MeshRenderer::center_)("size", &MeshRenderer::size_);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // The sphere used for culling was measured from the old mesh, so it has to be dropped.
  ForgetPlace();
}

Material& MeshRenderer::OwnMaterial() {
  // A null material has a count of zero, so it gets a fresh default here.
  if (material_.use_count() != 1) material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
  return *material_;
}

Bounds MeshRenderer::Bounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }

void MeshRenderer::Submit(MeshSink& sink) const {
  if (visible_ && mesh_) sink.Add(mesh_, material_.get(), GetNode().WorldMatrix(), kWhite, Sight());
}

Bounds MeshRenderer::LocalBounds() const {
  return mesh_ ? mesh_->bounds : engine::Bounds{center_ - size_ / 2.0f, center_ + size_ / 2.0f};
}

}  // namespace engine
