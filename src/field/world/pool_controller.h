#pragma once

#include <map>
#include <vector>

#include "core/framework/pool_manager.h"
#include "engine/base/task.h"

namespace game {

/// Hands out and takes back every pooled object.
class PoolController : public engine::Component {
 public:
  void OnCreate() override;

  /// Preloads the prefabs and materials that the pools need.
  static engine::Task<> LoadPooledAssets();

  engine::Node& CreateObject(AssetPath kind, engine::Vec3 position);
  template <class T>
  T& CreateObject(AssetPath kind, engine::Vec3 position) {
    return CreateObject(kind, position).Require<T>();
  }
  /// An object that is in its pool already is left alone.
  void Recycle(AssetPath kind, engine::Node& node);
  /// Takes everything back, except the pieces on the carrier.
  void RecycleAll();

  /// Moves a node to where the loose objects of its kind are kept.
  void SetParent(engine::Node& node, AssetPath kind) { node.SetParent(dicTrans.at(kind).Get()); }
  void AddPoolAllObj(AssetPath kind, engine::Node& node) { poolAllObjDic[kind].emplace_back(&node); }
  /// Every object of a kind that was ever made, in use or not.
  const std::vector<engine::Ref<engine::Node>>& GetPoolLists(AssetPath kind) { return poolAllObjDic[kind]; }

 private:
  std::map<AssetPath, std::vector<engine::Ref<engine::Node>>> poolAllObjDic;
  std::map<AssetPath, engine::Ref<engine::Node>> dicTrans;
};

}  // namespace game
