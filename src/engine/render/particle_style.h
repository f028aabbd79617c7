#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/fields.h"
#include "engine/base/random.h"

namespace engine {

/// All that is ever stored of a particle: how it was born. Where it is later follows from its age.
struct Particle {
  double birth = 0;
  float lifetime = 0;
  float size = 0;
  /// That of its emitter, which lengths are multiplied by.
  float scale = 1;
  Vec3 position;
  Vec3 velocity;
  Quat rotation;
  Vec3 spinAxis = kUp;
  float spin = 0;
  Color color;
};

/// Where particles start and which way they fly, in the emitter's own space.
enum class EmitShape {
  /// From a level disc, upwards within `angle`.
  Cone,
  /// From a ball, outwards.
  Sphere,
  /// From a level circle, outwards and raised by `angle`.
  Ring,
};

enum class ParticleFacing {
  /// Any way round, spinning about any axis.
  Tumbling,
  /// Upright, turned and spinning about y.
  Upright,
  /// As the emitter was turned, spinning about y.
  Emitter,
};

/// How particles are born, move and change. A `Vec2` is a range that each particle draws its value from.
struct ParticleStyle {
  static void Describe(Fields<ParticleStyle>& fields);

  /// A new particle of an emitter at the origin, which leaves towards `heading`, in radians about y.
  Particle Draw(float heading, Random& random) const;
  Mat4 PoseAt(const Particle& particle, float age) const;
  Color ColorAt(const Particle& particle, float age) const;

  EmitShape shape = EmitShape::Cone;
  float angle = 25;
  float radius = 0;
  /// The sides of a box in which the start is shifted at random.
  Vec3 area{0};
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 size{1};
  /// Degrees a second.
  Vec2 spin{0};
  ParticleFacing facing = ParticleFacing::Tumbling;

  /// Downward acceleration; below zero, particles rise.
  float gravity = 0;
  /// The share of its speed that a particle loses, per second.
  float drag = 0;
  /// A steady velocity on top of its own.
  Vec3 wind{0};
  /// The height that it never sinks below.
  std::optional<float> floor;

  /// Each particle takes one of these.
  std::vector<Color> colors;
  /// Factors at even intervals from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
};

}  // namespace engine
