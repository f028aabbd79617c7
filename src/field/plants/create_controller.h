#pragma once

#include "core/save/tree_data.h"

namespace game {

/// A placeholder that turns a plant's record into what there is to see of it: a standing plant or a lying piece.
class CreateController : public engine::Component, public IPoolUse {
 public:
  void GetSpawn() override {}
  void LoseSpawn() override { treeData = nullptr; }

  /// With `anim` a standing plant grows out of the ground.
  void SetTreeData(TreeRecord record, bool anim);
  void CreateObj(bool anim);

 private:
  void CreateTreeController(bool anim);
  void CreateSeedController();

  TreeRecord treeData;
};

}  // namespace game
