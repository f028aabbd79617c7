#include "engine/render/mesh_source.h"

#include <limits>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A source that has moved stops listening for moves until it has been still this long, so that a load of thousands
/// costs the steps of its carrier nothing.
constexpr int kFramesToSettle = 30;
/// Leaves room for sway and variation.
constexpr float kRadiusMargin = 1.3f;
constexpr float kAnywhere = std::numeric_limits<float>::infinity();

/// The live sources with the spheres that they are known to lie in, packed so that a frame can run through them all.
struct LiveSources {
  struct Entry {
    MeshSource* source;
    Vec3 center;
    float radius = kAnywhere;
  };

  std::vector<Entry> entries;
};

}  // namespace

void MeshSource::OnEnable() {
  auto& entries = Slot<LiveSources>().entries;
  index_ = entries.size();
  entries.push_back({this});
}

void MeshSource::OnDisable() {
  if (!index_) return;
  WatchMoves(false);
  auto& entries = Slot<LiveSources>().entries;
  entries[*index_] = entries.back();
  entries.back().source->index_ = index_;
  entries.pop_back();
  index_.reset();
}

void MeshSource::OnMoved() {
  ForgetPlace();
  framesToSettle_ = kFramesToSettle;
}

void MeshSource::OnAttached(bool /*keptWorldPose*/) { sight_.reset(); }

SightRole MeshSource::Sight() const {
  if (!sight_) sight_ = SightRole::Of(GetNode());
  return *sight_;
}

void MeshSource::SubmitAll(const Frustum& view, MeshSink& sink) {
  for (const LiveSources::Entry& entry : Slot<LiveSources>().entries) {
    if (entry.radius == kAnywhere) entry.source->SettleIfStill();
    if (view.Touches(entry.center, entry.radius)) entry.source->Submit(sink);
  }
}

void MeshSource::ForgetPlace() {
  if (!index_) return;
  WatchMoves(false);
  Slot<LiveSources>().entries[*index_].radius = kAnywhere;
}

void MeshSource::SettleIfStill() {
  if (framesToSettle_ > 0) {
    const Vec3 position = GetNode().Position();
    framesToSettle_ = std::exchange(lastPosition_, position) == position ? framesToSettle_ - 1 : kFramesToSettle;
    return;
  }
  const std::optional<Bounds> extent = Extent();
  if (!extent || !index_) return;
  const Bounds box = extent->Transformed(GetNode().WorldMatrix());
  Slot<LiveSources>().entries[*index_] = {this, box.Center(), glm::length(box.Size()) / 2 * kRadiusMargin};
  WatchMoves(true);
}

}  // namespace engine
