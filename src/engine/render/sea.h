#pragma once

#include "engine/render/mesh_source.h"

namespace engine {

/// Endless water at the height of its node.
class Sea : public MeshSource {
 public:
  static void Describe(Fields<Sea>& fields) { fields("material", &Sea::material_); }

  void Submit(MeshSink& sink) const override;

 private:
  Asset<Material> material_;
};

}  // namespace engine
