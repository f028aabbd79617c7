#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace engine {
namespace {

/// Turns, sizes, nudges and shades an instance by chance, the same way whenever it stands in the same place.
void Vary(Mat4& world, Vec4& tint, float variation) {
  constexpr float kPlacesPerUnit = 64;
  constexpr float kShadeShare = 0.5f;
  constexpr float kNudgeShare = 0.08f;
  const auto place = [&world](int axis) { return static_cast<uint64_t>(std::llrint(world[3][axis] * kPlacesPerUnit)); };
  Random random((place(0) << 32) + place(2));
  const float angle = random.Uniform(0, 2 * kPi);
  const float size = 1 + random.Uniform(-variation, variation);
  const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * size;
  world = Mat4(world[0] * turn.x - world[2] * turn.y, world[1] * size, world[0] * turn.y + world[2] * turn.x, world[3]);
  world[3] += world[0] * (variation * kNudgeShare);
  tint *= Vec4(Vec3(1 + random.Uniform(-variation, variation) * kShadeShare), 1);
}

/// Leans an instance with the gusts that roll over the ground. Doing it here costs its vertices nothing.
void Sway(Mat4& world, float sway, double time) {
  const auto wave = [&](double speed, double alongX, double alongZ) {
    const double turns = time * speed - world[3].x * alongX - world[3].z * alongZ;
    return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
  };
  const float gust = wave(0.36, 0.33, 0.21);
  const float flutter = wave(0.62, 1.9, -2.7);
  world[1] += Vec4(gust * 0.8f + flutter * 0.2f, 0, gust * 0.3f - flutter * 0.3f, 0) * (sway * glm::length(world[1]));
}

bool IsAlwaysBlended(Shading shading) {
  return shading == Shading::Foam || shading == Shading::Picture || shading == Shading::Shadow;
}

float DistanceSquared(const MeshInstance& instance) {
  return LengthSquared(Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w));
}

/// Solid things go from small to large and the sea last, so that ground and water are only shaded where they show.
/// Models in sight come after them, so that the stencil says where they are in front, and their loads after their
/// shapes. Blended things follow, from far to near.
auto PlaceInOrder(const Batch* batch) {
  const Shading shading = batch->surface.shading;
  if (batch->blended) {
    return std::tuple(4, std::min(shading, Shading::Lit), -DistanceSquared(batch->instances.front()));
  }
  const int group = batch->sight.part == SightRole::Part::Shape   ? 2
                    : batch->sight.part == SightRole::Part::Extra ? 3
                                                                  : (shading == Shading::Sea ? 1 : 0);
  return std::tuple(group, shading, LengthSquared(batch->mesh->bounds.Size()));
}

}  // namespace

const std::vector<Batch*>& DrawList::Gather(const Frustum& view) {
  view_ = view;
  time_ = GameTime();
  std::erase_if(batches_, [](const Batch& batch) { return batch.instances.empty(); });
  batchesByMesh_.clear();
  sightings_.clear();
  for (size_t i = 0; i < batches_.size(); ++i) {
    batches_[i].instances.clear();
    batchesByMesh_.emplace(batches_[i].mesh.get(), i);
  }
  MeshSource::SubmitAll(view, *this);
  Sort();
  return order_;
}

void DrawList::Add(const Asset<Mesh>& mesh, const Material* material, const Mat4& world, Color color, SightRole sight) {
  static const Material kPlain;
  const Material& look = material != nullptr ? *material : kPlain;
  Vec4 tint = (look.tint * color).ToVec4();
  if (!mesh || mesh->vertices.empty() || tint.a <= 0) return;

  Mat4 pose = world;
  if (look.variation != 0) Vary(pose, tint, look.variation);
  if (look.sway != 0) Sway(pose, look.sway, time_);
  if (!view_.Touches(mesh->bounds, pose)) return;

  const bool blended = look.transparent || tint.a < 1 || IsAlwaysBlended(look.shading);
  // What is see-through cannot hide anything, and so needs no place in the stencil.
  if (blended) sight = {};
  if (sight.part == SightRole::Part::Shape) Sight(sight, mesh->bounds.Transformed(pose));
  const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
  pose[3] -= Vec4(view_.Eye(), 0);
  const Mat4 rows = glm::transpose(pose);
  BatchFor(mesh, look, blended, mirrored, sight)
      .instances.push_back({{rows[0], rows[1], rows[2]}, tint, look.grey, look.roundness});
}

Batch& DrawList::BatchFor(const Asset<Mesh>& mesh, const Surface& surface, bool blended, bool mirrored,
                          SightRole sight) {
  for (auto [entry, end] = batchesByMesh_.equal_range(mesh.get()); entry != end; ++entry) {
    Batch& batch = batches_[entry->second];
    if (batch.blended == blended && batch.mirrored == mirrored && batch.sight == sight && batch.surface == surface) {
      return batch;
    }
  }
  batchesByMesh_.emplace(mesh.get(), batches_.size());
  return batches_.emplace_back(mesh, surface, blended, mirrored, sight);
}

void DrawList::Sight(SightRole sight, const Bounds& box) {
  const auto known = std::ranges::find(sightings_, sight.silhouette, &Sighting::silhouette);
  if (known == sightings_.end()) {
    sightings_.push_back({sight.silhouette, sight.silhouette->GetNode().Position(), box});
  } else {
    known->shape = {glm::min(known->shape.min, box.min), glm::max(known->shape.max, box.max)};
  }
}

void DrawList::Sort() {
  order_.clear();
  for (Batch& batch : batches_) {
    if (batch.instances.empty()) continue;
    if (batch.blended) std::ranges::sort(batch.instances, std::greater{}, DistanceSquared);
    order_.push_back(&batch);
  }
  std::ranges::sort(order_, {}, PlaceInOrder);
}

}  // namespace engine
