/*
 * Lists the saved fields of plants and of the whole field, and derives cut pieces and regrowth
 * times.
 */
#include "core/save/tree_data.h"

#include "core/config/game_config_manager.h"
#include "core/framework/helper.h"

namespace game {

void TreeData::Describe(engine::Fields<TreeData>& fields) {
  fields("treeIndex", &TreeData::treeIndex)("treePos", &TreeData::treePos)("colorStr", &TreeData::colorStr);
  fields("treeState", &TreeData::treeState)("prop", &TreeData::prop)("ShouldGrowTemp", &TreeData::ShouldGrowTemp);
}

// The copy gets no regrowth time from the original.
TreeData TreeData::DeepCopyCut(std::string color) const {
  return {treeIndex, treePos, std::move(color), TreeState::CutNoFly, prop};
}

// Stores a moment, not a duration: at time 1000 an interval of 60 gives 1060. The configuration
// must be loaded by then.
void TreeData::SetTemp() {
  ShouldGrowTemp = Helper::Time() + GameConfigManager::Instance()->MachineAreaConfigSo->WeedTreeGrowInterval;
}

std::string TreeData::ToString() const {
  return fmt::format("当前索引{0}    当前道具{1}", treeIndex, engine::NameOf(prop));
}

void GameData::Describe(engine::Fields<GameData>& fields) {
  fields("currentLevel", &GameData::currentLevel)("treeDataList", &GameData::treeDataList);
  fields("collectTreeLists", &GameData::collectTreeLists)("BeCutTreeList", &GameData::BeCutTreeList);
}

}  // namespace game
