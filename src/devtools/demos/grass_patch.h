#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh_source.h"

namespace game {

/// Pushes aside the grass within a sphere about its node.
class GrassBender : public engine::Component {
 public:
  static void Describe(engine::Fields<GrassBender>& fields) { fields("radius", &GrassBender::radius); }

  void OnEnable() override;

  float radius = 1;
};

/// One tuft of a `GrassPatch`.
struct GrassTuft {
  /// In the patch's space.
  engine::Vec3 place;
  /// The way in which it is bent; at a length of 1 it lies flat.
  engine::Vec3 lean;
};

/// What a post-process step does with the tufts once they are bent.
class GrassPostProcessState {
 public:
  virtual ~GrassPostProcessState() = default;
  virtual void Apply(std::span<GrassTuft> tufts) = 0;
};

/// A round lawn whose tufts give way to every `GrassBender`, and slowly stand up again.
class GrassPatch : public engine::MeshSource {
 public:
  static void Describe(engine::Fields<GrassPatch>& fields);

  void OnCreate() override;
  void OnLateStep() override;
  void Submit(engine::MeshSink& sink) const override;

  void Install(std::unique_ptr<GrassPostProcessState> state) { postProcess.push_back(std::move(state)); }
  const std::vector<GrassTuft>& Tufts() const { return tufts; }

 private:
  void BendAround(engine::Vec3 center, float reach);

  engine::Asset<engine::Mesh> mesh;
  engine::Asset<engine::Material> material;
  float radius = 1;
  int count = 0;
  std::vector<GrassTuft> tufts;
  std::vector<std::unique_ptr<GrassPostProcessState>> postProcess;
};

}  // namespace game
