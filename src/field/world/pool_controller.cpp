/*
 * Keeps pooled objects sorted under one parent node per kind and passes them between the field and
 * PoolManager. Each object reported through the created signal is also listed in poolAllObjDic,
 * and RecycleAll walks that list to find what is still out. OnCreate must run before the first
 * spawn, since it makes the parents and connects the signal.
 */
#include "field/world/pool_controller.h"

#include <algorithm>

#include "core/services/addressable_system.h"
#include "engine/render/material.h"
#include "engine/scene/prefab.h"

namespace game {
namespace {

/// A kind's parent is named after the first of these that its own name contains.
constexpr std::array parentNameList{"Tree",         "Seed",   "Text",    "Weed",          "ChangeEffect",
                                    "PeopleEffect", "Create", "CutTree", "LeftFootPrint", "RightFootPrint"};
constexpr const char* kPooledLabel = "SceneUse";

}  // namespace

void PoolController::OnCreate() {
  engine::Node& parent = engine::CreateNode("Parent");
  for (const AssetPath kind : engine::ValuesOf<AssetPath>()) {
    // The order of the list decides: CutTree contains "Tree", which is listed first, so it shares
    // the parent of the trees. A kind without a match gets no parent, and CreateObject throws for
    // it.
    const auto name = std::ranges::find_if(
        parentNameList, [kind](const char* part) { return engine::NameOf(kind).find(part) != std::string_view::npos; });
    if (name != parentNameList.end()) dicTrans[kind] = &engine::CreateNode(*name, &parent);
  }
  PoolManager::Instance().created.Connect(this, std::bind_front(&PoolController::AddPoolAllObj, this));
}

engine::Task<> PoolController::LoadPooledAssets() {
  const auto prefabs = AddressableSystem::PreloadAssets<engine::Prefab>(kPooledLabel);
  const auto materials = AddressableSystem::PreloadAssets<engine::Material>(kPooledLabel);
  co_await prefabs;
  co_await materials;
}

engine::Node& PoolController::CreateObject(AssetPath kind, engine::Vec3 position) {
  engine::Node& parent = *dicTrans.at(kind);
  engine::Node& node = PoolManager::Instance().Spawn(kind);
  node.SetParent(&parent, engine::Keep::LocalPose);
  node.SetPosition(position);
  // Comes last, so that the object finds its parent and position already set when it wakes.
  if (auto* user = node.Get<IPoolUse>()) user->GetSpawn();
  return node;
}

void PoolController::Recycle(AssetPath kind, engine::Node& node) {
  auto& pools = PoolManager::Instance();
  if (pools.IsFree(kind, node)) return;
  pools.Recycle(kind, node);
  if (auto* user = node.Get<IPoolUse>()) user->LoseSpawn();
}

void PoolController::RecycleAll() {
  for (const auto& [kind, objects] : poolAllObjDic) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
      engine::Node* node = object->Get();
      if (node == nullptr || !node->IsActiveSelf()) continue;
      // A seed under any other parent than its own kind's is being carried and stays out.
      const bool isCarried = kind == AssetPath::Seed && node->Parent() != dicTrans.at(kind).Get();
      if (!isCarried) Recycle(kind, *node);
    }
  }
}

}  // namespace game
