#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes the meshes of one frame.
class MeshSink {
 public:
  /// `color` multiplies the material's tint; an alpha below 1 makes the instance transparent. The material may be null.
  virtual void Add(const Asset<Mesh>& mesh, const Material* material, const Mat4& world, Color color) = 0;

 protected:
  ~MeshSink() = default;
};

/// A component that is asked for its meshes whenever a frame is drawn while it is live, as a particle system is.
/// An override of `OnEnable` or `OnDisable` calls the one here.
class MeshSource : public Component {
 public:
  virtual void Submit(MeshSink& sink) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// Every live source, in no particular order.
  static const std::vector<MeshSource*>& All();

 private:
  size_t place_ = 0;
};

}  // namespace engine
