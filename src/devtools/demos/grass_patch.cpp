/*
 * Lays out the tufts once, then in each late step lets them rise, bends them around the live
 * benders and hands them to the post-process states. `Submit` draws the outcome. Benders and
 * patches meet in a shared list, which a bender joins when it is enabled.
 */
#include "devtools/demos/grass_patch.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using engine::Ref;
using engine::Slot;
using engine::Vec3;

/// Turning by this from one tuft to the next spreads them evenly, without rows.
constexpr float kGoldenAngle = 137.50776f;
constexpr float kFlatAngle = 80;
constexpr float kRecoverySeconds = 1.5f;
/// Grass lies flat in the inner half of a bender's reach.
constexpr float kPushGain = 2;

struct Benders {
  std::vector<Ref<GrassBender>> all;
};

}  // namespace

void GrassBender::OnEnable() {
  auto& all = Slot<Benders>().all;
  // Drops dead entries and its own earlier one, so enabling it again adds no duplicate. Disabled
  // benders stay listed, which is why `OnLateStep` checks them.
  std::erase_if(all, [this](Ref<GrassBender> other) { return !other || other.Get() == this; });
  all.emplace_back(this);
}

void GrassPatch::Describe(engine::Fields<GrassPatch>& fields) {
  fields("mesh", &GrassPatch::mesh)("material", &GrassPatch::material);
  fields("radius", &GrassPatch::radius)("count", &GrassPatch::count);
}

void GrassPatch::OnCreate() {
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<float>(i);
    const Vec3 outwards = engine::AngleAxis(index * kGoldenAngle, engine::kUp) * engine::kForward;
    // The square root keeps the density even: of 100 tufts, number 25 stands at half the radius,
    // so a quarter of them fills a quarter of the area.
    tufts.push_back({.place = outwards * radius * std::sqrt(index / static_cast<float>(count))});
  }
}

void GrassPatch::OnLateStep() {
  // The exponential makes recovery independent of the step length. After 1.5 seconds about 37% of
  // a lean is left.
  const float kept = std::exp(-engine::DeltaTime() / kRecoverySeconds);
  for (GrassTuft& tuft : tufts) tuft.lean *= kept;
  for (const auto& bender : Slot<Benders>().all) {
    if (bender && bender->IsLive()) BendAround(GetNode().ToLocal(bender->GetNode().Position()), bender->radius);
  }
  for (const auto& state : postProcess) state->Apply(tufts);
}

void GrassPatch::BendAround(Vec3 center, float reach) {
  for (GrassTuft& tuft : tufts) {
    const Vec3 away = tuft.place - center;
    const float distance = glm::length(away);
    if (distance >= reach) continue;
    // At a quarter of the reach this is 1.5, cut to 1; at three quarters it is 0.5.
    const float push = engine::Clamp01(kPushGain * (1 - distance / reach));
    // The strongest push wins instead of adding up, so several benders cannot bend a tuft beyond
    // flat.
    if (push > glm::length(tuft.lean)) tuft.lean = engine::Normalized(Vec3(away.x, 0, away.z)) * push;
  }
}

void GrassPatch::Submit(engine::MeshSink& sink) const {
  for (const GrassTuft& tuft : tufts) {
    const Vec3 axis = engine::Normalized(glm::cross(engine::kUp, tuft.lean));
    // An upright tuft has no lean and thus no axis to turn about.
    const engine::Quat tilt =
        axis == Vec3(0) ? engine::Quat() : engine::AngleAxis(kFlatAngle * glm::length(tuft.lean), axis);
    sink.Add(mesh, material.get(), GetNode().WorldMatrix() * engine::Compose(tuft.place, tilt, Vec3(1)),
             engine::kWhite);
  }
}

}  // namespace game
