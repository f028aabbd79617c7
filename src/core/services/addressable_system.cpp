/*
 * Opens the catalogue, makes nodes from prefabs and lets go of loaded assets. The header's
 * templates enter each load in one shared table, and the lookups and releases here work on that
 * same table.
 */
#include "core/services/addressable_system.h"

#include "engine/scene/prefab.h"

namespace game {

engine::Task<> AddressableSystem::Initialize() { return engine::Slot<engine::Assets>().OpenCatalogue(); }

engine::Task<engine::Ref<engine::Node>> AddressableSystem::Instantiate(std::string assetName,
                                                                       engine::Ref<engine::Node> parent) {
  const auto prefab = co_await LoadAsset<engine::Prefab>(std::move(assetName));
  co_return &engine::Instantiate(*prefab, parent.Get());
}

void AddressableSystem::ReleaseAsset(const std::string& assetName) {
  // Only an address found in the table is released, so a second call for it does nothing.
  if (DicAssetLoaded().erase(assetName) > 0) engine::Slot<engine::Assets>().Release(assetName);
}

void AddressableSystem::ReleaseAssetAll() {
  // The table is emptied first, so the loop walks its own copy, which nothing can change during
  // the releases.
  for (const auto& entry : std::exchange(DicAssetLoaded(), {})) engine::Slot<engine::Assets>().Release(entry.first);
}

const std::any& AddressableSystem::FindAnyLoad(std::string_view assetName) {
  const auto found = DicAssetLoaded().find(assetName);
  if (found == DicAssetLoaded().end()) throw engine::DataError(fmt::format("资源未加载，资源名称：{}", assetName));
  return found->second;
}

}  // namespace game
