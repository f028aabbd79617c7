#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/silhouette.h"
#include "engine/scene/component.h"

namespace engine {

class Frustum;

/// Takes the meshes of one frame.
class MeshSink {
 public:
  /// `color` multiplies the material's tint; an alpha below 1 makes the instance transparent. The material may be null.
  virtual void Add(const Asset<Mesh>& mesh, const Material* material, const Mat4& world, Color color,
                   SightRole sight = {}) = 0;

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
  void OnMoved() override;
  void OnAttached(bool keptWorldPose) override;

  /// Asks every live source that may be in view.
  static void SubmitAll(const Frustum& view, MeshSink& sink);

 protected:
  /// The box, in the node's space, that all it submits stays in. A source that has one and stands still out of view is
  /// not even looked at. Call `ForgetPlace` when the box changes.
  virtual std::optional<Bounds> Extent() const { return std::nullopt; }
  void ForgetPlace();
  /// What its meshes are to a model in sight, looked up once after the node has taken a new place.
  SightRole Sight() const;

 private:
  void SettleIfStill();

  /// Where it is in the list of live sources.
  std::optional<size_t> index_;
  Vec3 lastPosition_;
  int framesToSettle_ = 0;
  mutable std::optional<SightRole> sight_;
};

}  // namespace engine
