#pragma once

#include <vector>

#include "engine/render/mesh_source.h"
#include "engine/render/particle_style.h"

namespace engine {

/// Sends out small meshes. It takes part in a step only while it emits, because particles are placed when they are
/// drawn. One without a mesh only groups the emitters below it. Deactivating it removes its particles.
class ParticleEmitter final : public MeshSource, public ParticleStyle {
 public:
  static void Describe(Fields<ParticleEmitter>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnLateStep() override;
  void Submit(MeshSink& sink) const override;

  /// Starts this emitter and the active ones below it afresh. They emit late in the step, from where they are by then.
  void Play();
  /// Stops this emitter and those below it. Their particles live out their time.
  void Stop();
  /// Gives this emitter's particles the tint of a material. Nothing else of it is taken: a plant's would sway them.
  void SetMaterial(const Asset<Material>& material) { tint_ = material ? material->tint : kWhite; }

  /// It has more to emit.
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const;

 private:
  void SetEmitting(bool emitting);
  void SetEmittingBelow(bool emitting);
  /// Emits for every whole unit that `amount` adds to `owed`, spread over the way from `from` to `to`.
  void EmitAlong(float& owed, float amount, Vec3 from, Vec3 to);
  void Emit(int count, Vec3 origin);

  Asset<Mesh> mesh_;
  Asset<Material> material_;
  /// Particles at the start, in each second, and for each unit that the emitter travels.
  int burst_ = 0;
  float rate_ = 0;
  float perDistance_ = 0;
  /// How long the last two go on; 0 for as long as it is not stopped.
  double duration_ = 0;
  /// Particles move with the emitter instead of staying behind in the world.
  bool local_ = false;
  bool playOnEnable_ = true;

  Color tint_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  /// `Stop` came during the activation, before this emitter's own turn, and overrules `playOnEnable_`.
  bool stoppedEarly_ = false;
  bool burstDue_ = false;
  double elapsed_ = 0;
  float owedByTime_ = 0;
  float owedByDistance_ = 0;
  Vec3 lastPosition_;
};

}  // namespace engine
