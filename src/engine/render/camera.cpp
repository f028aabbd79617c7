/*
 * Keeps a list of the enabled cameras and turns world points into places on the screen. HalfExtent
 * alone combines the field of view with the window's shape, and both WorldToViewport and
 * RelativeViewProjection build on it, so that points worked out here agree with the projection
 * matrix.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/host.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;

struct LiveCameras {
  std::vector<Camera*> list;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields("fieldOfView", &Camera::fieldOfView)("nearPlane", &Camera::nearPlane)("farPlane", &Camera::farPlane);
  fields("background", &Camera::background)("drawsWorld", &Camera::drawsWorld);
}

Camera* Camera::Main() {
  const auto& cameras = Slot<LiveCameras>().list;
  const auto found = std::ranges::find(cameras, true, &Camera::drawsWorld);
  return found != cameras.end() ? *found : nullptr;
}

std::vector<Camera*> Camera::All() { return Slot<LiveCameras>().list; }

void Camera::OnEnable() { Slot<LiveCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(Slot<LiveCameras>().list, this); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  constexpr float kLeastDepth = 1e-6f;
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  // Keeps the division finite beside the camera. Behind it the negative depth mirrors x and y, so
  // a caller has to check the sign of z.
  const float depth = std::abs(seen.z) > kLeastDepth ? seen.z : kLeastDepth;
  return {Vec2(seen) / (HalfExtent() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(CurrentHost().screen.size, 1); }

Mat4 Camera::RelativeViewProjection() const {
  const Vec2 half = HalfExtent() * nearPlane;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
         glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
}

Vec2 Camera::HalfExtent() const {
  // A window without a size counts as one pixel, which keeps the aspect finite.
  const Vec2 screen = glm::max(CurrentHost().screen.size, Vec2(1));
  const float aspect = screen.x / screen.y;
  // Windows narrower than 9:16 see more height instead of less width: at an aspect of 0.5 the
  // factor is 0.5625 / 0.5 = 1.125.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kPortraitAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

}  // namespace engine
