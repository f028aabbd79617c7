/*
 * Settles all of a particle's chance at birth and afterwards works out its pose and colour from
 * its age alone. `Draw` makes the random choices and stores them in the `Particle`; `PoseAt` and
 * `ColorAt` change nothing, so they can be asked for any age in any order. They read gravity,
 * drag, wind, floor and the factors over life from the style each time, so a change to those also
 * reaches particles already born, while the other settings only shape new ones.
 */
#include "engine/render/particle_style.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullTurn = 360;

float Within(Vec2 range, Random& random) { return random.Uniform(range.x, range.y); }

Vec3 LevelDirection(float heading) { return {std::sin(heading), 0, std::cos(heading)}; }

/// The unit vector of height `y` above a level direction.
Vec3 Raised(Vec3 level, float y) { return level * std::sqrt(1 - y * y) + kUp * y; }

Vec3 AnyDirection(Random& random) {
  const Vec3 level = LevelDirection(random.Uniform(0, 2 * kPi));
  // An even draw of the height, not of the angle, spreads directions evenly over the sphere
  // instead of crowding them at the poles.
  return Raised(level, random.Uniform(-1, 1));
}

template <class T>
T OverLife(const std::vector<T>& values, float share, T withoutValues) {
  if (values.empty()) return withoutValues;
  const size_t last = values.size() - 1;
  const float place = Clamp01(share) * static_cast<float>(last);
  // With three values and a share of 0.75, `place` is 1.5, so the answer lies halfway between the
  // second and the third. At a share of 1 the index is already the last, and `std::min` keeps its
  // neighbour inside the list.
  const auto index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

/// Gives a particle its position, and answers its direction.
Vec3 Place(const ParticleStyle& style, Particle& particle, Vec3 level, Random& random) {
  if (style.shape == EmitShape::Ring) {
    particle.position = level * style.radius;
    return Raised(level, std::sin(glm::radians(style.angle)));
  }
  const bool ball = style.shape == EmitShape::Sphere;
  // For a cone of 25 degrees the height is drawn between 0.906 and 1, which fills the cap evenly
  // up to its rim.
  const Vec3 direction = Raised(level, random.Uniform(ball ? -1 : std::cos(glm::radians(style.angle)), 1));
  // A cone starts on the same heading as it flies, so particles spread apart. The square root
  // gives the outer part of the disc its due: half of the starts lie beyond 0.71 of the radius.
  particle.position = (ball ? direction : level) * style.radius * std::sqrt(random.Uniform());
  return direction;
}

}  // namespace

void ParticleStyle::Describe(Fields<ParticleStyle>& fields) {
  using Style = ParticleStyle;
  fields("shape", &Style::shape)("angle", &Style::angle)("radius", &Style::radius)("area", &Style::area);
  fields("lifetime", &Style::lifetime)("speed", &Style::speed)("size", &Style::size);
  fields("spin", &Style::spin)("facing", &Style::facing);
  fields("gravity", &Style::gravity)("drag", &Style::drag)("wind", &Style::wind)("floor", &Style::floor);
  fields("colors", &Style::colors)("sizeOverLife", &Style::sizeOverLife)("colorOverLife", &Style::colorOverLife);
}

Particle ParticleStyle::Draw(float heading, Random& random) const {
  Particle particle;
  particle.velocity = Place(*this, particle, LevelDirection(heading), random);
  particle.velocity *= Within(speed, random);
  // The shift comes after the direction is settled, so it moves the start without turning the
  // flight.
  for (int axis = 0; axis < 3; ++axis) particle.position[axis] += area[axis] * random.Uniform(-0.5f, 0.5f);
  particle.lifetime = Within(lifetime, random);
  particle.size = Within(size, random);
  particle.spin = Within(spin, random);
  if (facing != ParticleFacing::Emitter) {
    const bool tumbles = facing == ParticleFacing::Tumbling;
    const Vec3 axis = tumbles ? AnyDirection(random) : kUp;
    particle.rotation = AngleAxis(random.Uniform(0, kFullTurn), axis);
    if (tumbles) particle.spinAxis = AnyDirection(random);
  }
  if (!colors.empty()) particle.color = colors[random.Below(static_cast<int>(colors.size()))];
  return particle;
}

Mat4 ParticleStyle::PoseAt(const Particle& particle, float age) const {
  // The exact solution of a fall against a drag that is proportional to the speed.
  const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  Vec3 position =
      particle.position + particle.velocity * coasted + (wind * age - kUp * gravity * fallen) * particle.scale;
  // Only the height is held, so a particle that has landed still slides sideways.
  if (floor) position.y = std::max(position.y, *floor);
  const float grown = particle.size * particle.scale * OverLife(sizeOverLife, age / particle.lifetime, 1.0f);
  return Compose(position, particle.rotation * AngleAxis(particle.spin * age, particle.spinAxis), Vec3(grown));
}

Color ParticleStyle::ColorAt(const Particle& particle, float age) const {
  return particle.color * OverLife(colorOverLife, age / particle.lifetime, kWhite);
}

}  // namespace engine
