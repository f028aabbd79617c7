#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/framework/singleton.h"

namespace game {

/// The kinds of pooled object. Each name is the address of a prefab.
enum class AssetPath {
  None,
  Tree,
  Seed,
  Text,
  Weed,
  ChangeEffect,
  PeopleEffect,
  Create,
  CutTree,
  LeftFootPrint,
  RightFootPrint,
};

/// A component that wants to know when its node is handed out and when it is returned.
class IPoolUse {
 public:
  virtual ~IPoolUse() = default;
  virtual void GetSpawn() = 0;
  virtual void LoseSpawn() = 0;
};

/// The free nodes of one kind.
class Pool {
 public:
  /// The node that has been free for longest, activated, or else a new one. Its prefab must have been preloaded.
  engine::Node& Spawn(AssetPath assetPath);
  /// Deactivates the node and keeps it. One that is free already is ignored.
  void Recycle(engine::Node& node);
  bool IsFree(const engine::Node& node) const;

 private:
  std::deque<engine::Ref<engine::Node>> list;
  /// The ids of the nodes in `list`, each at the index of its slot.
  std::vector<engine::ObjectId> freeIds;
};

/// Keeps a pool for each kind, so that plants, pieces and effects are used again and not made again.
class PoolManager : public Singleton<PoolManager> {
 public:
  /// There is nothing to prepare: a pool is made by the first spawn of its kind.
  void Init() {}
  engine::Node& Spawn(AssetPath path) { return pools[path].Spawn(path); }
  /// Does nothing for a kind that was never spawned.
  void Recycle(AssetPath path, engine::Node& node);
  bool IsFree(AssetPath path, const engine::Node& node) const;

  /// A pool has had to make a new node.
  engine::Signal<AssetPath, engine::Node&> created;

 private:
  std::map<AssetPath, Pool> pools;
};

}  // namespace game
