#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/pool_manager.h"

namespace game {

/// The life of a plant.
enum class TreeState {
  NoCut,
  /// Cut while the carrier was full; its piece lies on the ground.
  CutNoFly,
  /// Its piece is carried, or on its way to the carrier.
  NoSell,
  /// Its piece has been sold or unloaded.
  Sell,
};

/// One plant of the island. The record outlives the nodes that show it.
struct TreeData {
  static void Describe(engine::Fields<TreeData>& fields);

  void SetTreeState(TreeState state) { treeState = state; }
  bool CheckTreeState(TreeState state) const { return treeState == state; }
  /// The record that waits for this plant to grow again.
  TreeData DeepCopyCut(std::string color) const;
  /// Starts that wait.
  void SetTemp();
  std::string ToString() const;

  int treeIndex = 0;
  engine::Vec3 treePos;
  std::string colorStr;
  TreeState treeState = TreeState::NoCut;
  /// The kind of piece that it drops.
  AssetPath prop = AssetPath::Seed;
  /// The Unix time from which a cut plant may grow again.
  int64_t ShouldGrowTemp = 0;
};

/// The field, the standing plant, its piece and the collected list share one record, so each sees the others' changes.
using TreeRecord = std::shared_ptr<TreeData>;

/// The field of the current island.
struct GameData {
  static void Describe(engine::Fields<GameData>& fields);

  void AddTreeData(TreeRecord record) { treeDataList.push_back(std::move(record)); }
  void AddCollectTreeLists(TreeRecord record) { collectTreeLists.push_back(std::move(record)); }
  void SetCurrentLevel(int level) { currentLevel = level; }

  /// 0 until the field is complete.
  int currentLevel = 0;
  /// The latest record of each place, by `treeIndex`. Earlier ones live on in the other lists.
  std::vector<TreeRecord> treeDataList;
  /// In the order in which their pieces landed on the carrier.
  std::vector<TreeRecord> collectTreeLists;
  std::vector<TreeData> BeCutTreeList;
  /// Counted as carried, but not landed yet.
  std::vector<TreeRecord> inFlight;
  /// Pieces that lay on the ground when a new plant took their place. They may have been picked up since.
  std::vector<TreeRecord> overgrown;
};

}  // namespace game
