#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  /// The smallest axis-aligned box around this one once it is transformed.
  Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle; `min` is its bottom-left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// Blends from `from` to `to`; `t` is held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& vector) {
  return glm::dot(vector, vector);
}

/// The unit vector of the same direction, or zero for a vector too short to have one.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : glm::vec<N, float>(0);
}

/// The unsigned angle between two directions; 0 if either is zero.
float AngleBetween(Vec3 from, Vec3 to);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z first, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` takes, each from -180 to 180.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose forward axis points along `forward`; no rotation if that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Normalised linear blend along the short arc; `t` is held between 0 and 1.
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Blend at constant angular speed along the short arc; `t` is held between 0 and 1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace engine
