#pragma once

#include "engine/render/mesh_source.h"

namespace engine {

/// A soft patch of shade on the ground under its node. All of them together are one draw call.
class ContactShadow : public MeshSource {
 public:
  static void Describe(Fields<ContactShadow>& fields);

  void Submit(MeshSink& sink) const override;

 private:
  std::optional<Bounds> Extent() const override;

  /// Along the node's x and z, with the soft rim.
  Vec2 size_{0.3f};
  Vec3 center_;
  float roundness_ = 1;
  float strength_ = 0.36f;
};

}  // namespace engine
