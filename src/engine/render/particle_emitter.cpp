/*
 * Emits particles in each late step and hands those alive to the sink when a frame is drawn.
 * `SetEmitting` switches emission and stepping together; a step first drops the dead, then emits
 * the burst, then the particles owed by time and by distance along the way since the last step.
 * Those already in the air outlast the end of emission, until they die or the emitter is disabled.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// A longer way in one step is a jump, which leaves no trail.
constexpr float kLongestStride = 1;

/// Effects have a stream of their own, so that adding one never changes the course of a game.
struct EffectRandom {
  /// Headings are a golden angle apart, since those drawn by chance clump and leave holes in a ring.
  float NextHeading() {
    constexpr float kGoldenAngle = 2.39996323f;
    heading = std::fmod(heading + kGoldenAngle, 2 * kPi);
    return heading;
  }

  Random stream{1};
  float heading = 0;
};

float AgeOf(const Particle& particle, double now) { return static_cast<float>(now - particle.birth); }
bool IsDead(const Particle& particle, double now) { return AgeOf(particle, now) >= particle.lifetime; }

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  using Emitter = ParticleEmitter;
  fields.Inherit<ParticleStyle>()("mesh", &Emitter::mesh_)("material", &Emitter::material_);
  fields("burst", &Emitter::burst_)("rate", &Emitter::rate_)("perDistance", &Emitter::perDistance_);
  fields("duration", &Emitter::duration_)("local", &Emitter::local_)("playOnEnable", &Emitter::playOnEnable_);
}

void ParticleEmitter::OnEnable() {
  MeshSource::OnEnable();
  // A stop that came before the emitter was live cancels `playOnEnable_` once; the exchange clears
  // it so that the next enabling plays again.
  const bool overruled = std::exchange(stoppedEarly_, false);
  SetEmitting(emitting_ || (playOnEnable_ && !overruled));
}

void ParticleEmitter::OnDisable() {
  MeshSource::OnDisable();
  SetEmitting(false);
  particles_.clear();
}

void ParticleEmitter::Play() { SetEmittingBelow(true); }

void ParticleEmitter::Stop() { SetEmittingBelow(false); }

void ParticleEmitter::SetEmittingBelow(bool emitting) {
  GetNode().Visit([emitting](const Node& node) {
    auto* emitter = node.IsActive() ? node.Get<ParticleEmitter>() : nullptr;
    if (emitter != nullptr) {
      emitter->stoppedEarly_ = !emitting && !emitter->IsLive();
      emitter->SetEmitting(emitting);
    }
    return node.IsActive();
  });
}

void ParticleEmitter::SetEmitting(bool emitting) {
  emitting_ = burstDue_ = emitting && mesh_;
  elapsed_ = 0;
  SetStepping(emitting_);
}

void ParticleEmitter::OnLateStep() {
  std::erase_if(particles_, [now = GameTime()](const Particle& particle) { return IsDead(particle, now); });
  const Vec3 position = GetNode().Position();
  // The first step and a jump start from where the node is now, so the distance covered is 0 and
  // nothing is strewn across the gap.
  if (burstDue_ || glm::distance(lastPosition_, position) > kLongestStride) lastPosition_ = position;
  if (std::exchange(burstDue_, false)) Emit(burst_, position);
  EmitAlong(owedByTime_, rate_ * DeltaTime(), lastPosition_, position);
  EmitAlong(owedByDistance_, perDistance_ * glm::distance(lastPosition_, position), lastPosition_, position);
  lastPosition_ = position;

  elapsed_ += Slot<Clock>().Delta(TimeBase::Game);
  const bool steady = rate_ > 0 || perDistance_ > 0;
  // A pure burst is over after one step. A duration of 0 sets no limit.
  if (!steady || (duration_ > 0 && elapsed_ >= duration_ - kTimeTolerance)) SetEmitting(false);
}

void ParticleEmitter::EmitAlong(float& owed, float amount, Vec3 from, Vec3 to) {
  owed += amount;
  while (owed >= 1) {
    owed -= 1;
    // What is still owed tells how long ago this particle was due. Owing 0.5 and adding 2 emits at
    // 0.75 and then 0.25 of the way back from `to`. An amount of 0 never gets here, as less than 1
    // is left over each time.
    Emit(1, Lerp(to, from, owed / amount));
  }
}

void ParticleEmitter::Emit(int count, Vec3 origin) {
  auto& random = Slot<EffectRandom>();
  const Quat rotation = GetNode().Rotation();
  const float scale = GetNode().WorldScale().x;
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles_.emplace_back(Draw(random.NextHeading(), random.stream));
    particle.birth = GameTime();
    // A local particle stays in the node's space and follows it, through the world matrix in
    // `Submit`. Any other is fixed in the world at birth and stays behind when the node moves on.
    if (local_) continue;
    particle.scale = scale;
    particle.position = origin + rotation * particle.position * scale;
    particle.velocity = rotation * particle.velocity * scale;
    particle.rotation = rotation * particle.rotation;
  }
}

void ParticleEmitter::Submit(MeshSink& sink) const {
  // What a model gives off belongs to it, but is no part of its shape.
  SightRole sight = Sight();
  if (sight.part == SightRole::Part::Shape) sight.part = SightRole::Part::Extra;
  const double now = GameTime();
  for (const Particle& particle : particles_) {
    // Dead particles stay in the list until the next step, so they are passed over here.
    if (IsDead(particle, now)) continue;
    const float age = AgeOf(particle, now);
    const Mat4 pose = PoseAt(particle, age);
    sink.Add(mesh_, material_.get(), local_ ? GetNode().WorldMatrix() * pose : pose, ColorAt(particle, age) * tint_,
             sight);
  }
}

int ParticleEmitter::ParticleCount() const {
  const auto isAlive = [now = GameTime()](const Particle& particle) { return !IsDead(particle, now); };
  return static_cast<int>(std::ranges::count_if(particles_, isAlive));
}

}  // namespace engine
