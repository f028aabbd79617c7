#include "engine/render/contact_shadow.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Color kShade{0.2f, 0.1f, 0.17f};
/// Clears the ground and the markings on it.
constexpr float kLift = 0.012f;
/// Away from the sun, as a share of the shadow's width.
constexpr Vec3 kDrift{0.09f, 0, 0.02f};

}  // namespace

void ContactShadow::Describe(Fields<ContactShadow>& fields) {
  fields("size", &ContactShadow::size_)("center", &ContactShadow::center_);
  fields("roundness", &ContactShadow::roundness_)("strength", &ContactShadow::strength_);
}

void ContactShadow::Submit(MeshSink& sink) const {
  Mat4 world = GetNode().WorldMatrix() * Compose(center_, {}, {size_.x, 1, size_.y});
  world[0].y = world[2].y = 0;  // It stays flat when its owner leans.
  const float width = std::min(glm::length(world[0]), glm::length(world[2]));
  world[3] += Vec4(kDrift * width + kUp * kLift, 0);

  Material material;
  material.shading = Shading::Shadow;
  material.roundness = roundness_;
  sink.Add(Mesh::Square(), &material, world, kShade.WithAlpha(strength_));
}

std::optional<Bounds> ContactShadow::Extent() const {
  const Vec3 half = Vec3(size_.x, 0, size_.y) / 2.0f;
  return Bounds{center_ - half, center_ + half};
}

}  // namespace engine
