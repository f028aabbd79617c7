#include "engine/render/mesh_source.h"

namespace engine {
namespace {

struct LiveSources {
  std::vector<MeshSource*> list;
};

}  // namespace

void MeshSource::OnEnable() {
  auto& sources = Slot<LiveSources>().list;
  place_ = sources.size();
  sources.push_back(this);
}

void MeshSource::OnDisable() {
  auto& sources = Slot<LiveSources>().list;
  sources.back()->place_ = place_;
  sources[place_] = sources.back();
  sources.pop_back();
}

const std::vector<MeshSource*>& MeshSource::All() { return Slot<LiveSources>().list; }

}  // namespace engine
