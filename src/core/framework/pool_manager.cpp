/*
 * Lends out nodes and takes them back, so that a new one is made only when no free one is left.
 * Spawn takes from the front of the queue and Recycle adds at the back. Both update the id table
 * as they go, which lets IsFree answer without a search of the queue.
 */
#include "core/framework/pool_manager.h"

#include "core/services/addressable_system.h"
#include "engine/scene/prefab.h"

namespace game {

engine::Node& Pool::Spawn(AssetPath assetPath) {
  while (!list.empty()) {
    engine::Node* node = list.front().Get();
    list.pop_front();
    // The node was destroyed while it lay free, so its entry is dropped and the next one is tried.
    if (node == nullptr) continue;
    freeIds[node->Id().slot] = {};
    node->SetActive(true);
    return *node;
  }
  const std::string_view address = engine::NameOf(assetPath);
  engine::Node& node = engine::Instantiate(*AddressableSystem::LoadAssetSync<engine::Prefab>(address));
  node.name = address;
  PoolManager::Instance().created.Emit(assetPath, node);
  return node;
}

void Pool::Recycle(engine::Node& node) {
  // A second entry for the same node would hand it out to two users.
  if (IsFree(node)) return;
  const engine::ObjectId id = node.Id();
  if (id.slot >= freeIds.size()) freeIds.resize(id.slot + 1);
  freeIds[id.slot] = id;
  node.SetActive(false);
  list.emplace_back(&node);
}

bool Pool::IsFree(const engine::Node& node) const {
  const engine::ObjectId id = node.Id();
  return id.slot < freeIds.size() && freeIds[id.slot] == id;
}

void PoolManager::Recycle(AssetPath path, engine::Node& node) {
  if (const auto found = pools.find(path); found != pools.end()) found->second.Recycle(node);
}

bool PoolManager::IsFree(AssetPath path, const engine::Node& node) const {
  const auto found = pools.find(path);
  return found != pools.end() && found->second.IsFree(node);
}

}  // namespace game
