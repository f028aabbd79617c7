#pragma once

#include "core/save/tree_data.h"
#include "engine/assets/assets.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

namespace game {

/// A standing plant.
class TreeController : public engine::Component, public IPoolUse {
 public:
  static constexpr float kGrownScale = 1.7f;

  void GetSpawn() override;
  void LoseSpawn() override;

  void GrowAnim();
  /// Ends the growing at once, at full size.
  void DoKill();
  void SetTreeScale(engine::Vec3 scale) { treeObject->SetLocalScale(scale); }
  void SetMaterial(const engine::Asset<engine::Material>& material);
  void SetTreeActive(bool active);
  /// Marks the plant as cut.
  void ChangeTreeData(bool hasRoom) { treeData->SetTreeState(hasRoom ? TreeState::NoSell : TreeState::CutNoFly); }
  /// The wind is a matter of the material, so there is no animation to control.
  void CtrlAnimator(float) {}

  AssetPath AssetPathName() const { return treeData->prop; }
  void SetAssetPathName(AssetPath kind) { treeData->prop = kind; }
  const std::string& GetColorStr() const { return treeData->colorStr; }
  const TreeRecord& GetTreeData() const { return treeData; }
  void SetTreeData(TreeRecord record) { treeData = std::move(record); }

 private:
  engine::Ref<engine::Node> treeObject;
  TreeRecord treeData;
  engine::Ref<engine::MeshRenderer> treeMesh;
  engine::Ref<engine::MeshRenderer> ganMesh;
};

}  // namespace game
