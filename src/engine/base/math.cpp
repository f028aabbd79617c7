#include "engine/base/math.h"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

float AngleBetween(Vec3 from, Vec3 to) {
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
  if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  if (right == Vec3(0)) right = std::abs(forward.x) < 0.5f ? kRight : kForward;
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  const Quat nearest = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - t) + nearest * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
