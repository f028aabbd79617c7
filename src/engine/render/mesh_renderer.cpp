#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields("mesh", &MeshRenderer::mesh_)("material", &MeshRenderer::material_)("visible", &MeshRenderer::visible_);
  fields("center", &MeshRenderer::center_)("size", &MeshRenderer::size_);
}

Material& MeshRenderer::OwnMaterial() {
  if (material_.use_count() != 1) material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
  return *material_;
}

Bounds MeshRenderer::Bounds() const {
  const engine::Bounds local = mesh_ ? mesh_->bounds : engine::Bounds{center_ - size_ / 2.0f, center_ + size_ / 2.0f};
  return local.Transformed(GetNode().WorldMatrix());
}

}  // namespace engine
