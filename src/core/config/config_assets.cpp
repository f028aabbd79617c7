/*
 * Names the fields of the island, machine and store configuration for the engine's field tables.
 * The row types list their plain columns, and each asset that wraps them lists the one vector
 * holding its rows, while MachineAreaConfigSo stands alone with its maps and limits. Nothing is
 * computed or checked here.
 */
#include "core/config/config_assets.h"

namespace game {

void LevelTargetData::Describe(engine::Fields<LevelTargetData>& fields) {
  fields("LevelID", &LevelTargetData::LevelID);
  fields("TargetType", &LevelTargetData::TargetType);
  fields("CollectItemAAmount", &LevelTargetData::CollectItemAAmount);
  fields("CollectItemBAmount", &LevelTargetData::CollectItemBAmount);
  fields("CollectItemCAmount", &LevelTargetData::CollectItemCAmount);
  fields("CollectItemDAmount", &LevelTargetData::CollectItemDAmount);
}

void LevelTargetDataSo::Describe(engine::Fields<LevelTargetDataSo>& fields) {
  // The key of the list as a whole. Configs::Table::Json passes on just the rows, so this name
  // does not appear in its output.
  fields("LevelTargetDatas", &LevelTargetDataSo::LevelTargetDatas);
}

// The names matter beyond this list: MachineJson uses them as keys, and leaves out those that
// start with "Speed" when SpeedLevelID is 0. A new price field must therefore not begin with that
// word.
void MachineData::Describe(engine::Fields<MachineData>& fields) {
  fields("PriceLevelID", &MachineData::PriceLevelID);
  fields("PriceAddition", &MachineData::PriceAddition);
  fields("PriceLevelUpConsume", &MachineData::PriceLevelUpConsume);
  fields("SpeedLevelID", &MachineData::SpeedLevelID);
  fields("SpeedRate", &MachineData::SpeedRate);
  fields("SpeedLevelUpConsume", &MachineData::SpeedLevelUpConsume);
}

void MachineDataSo::Describe(engine::Fields<MachineDataSo>& fields) {
  fields("MachineDatas", &MachineDataSo::MachineDatas);
}

void StoreAreaData::Describe(engine::Fields<StoreAreaData>& fields) {
  fields("LevelID", &StoreAreaData::LevelID);
  fields("StoreAmount", &StoreAreaData::StoreAmount);
  fields("LevelUpConsume", &StoreAreaData::LevelUpConsume);
}

void StoreAreaDataSo::Describe(engine::Fields<StoreAreaDataSo>& fields) {
  fields("StoreAreaDatas", &StoreAreaDataSo::StoreAreaDatas);
}

void MachineAreaConfigSo::Describe(engine::Fields<MachineAreaConfigSo>& fields) {
  // The speed lists hold seconds for a pass, so a smaller number is faster: 2 is twice as fast as
  // 4.
  fields("NormalHamalBaseSpeedList", &MachineAreaConfigSo::NormalHamalBaseSpeedList);
  fields("NormalHamalBaseCapacityList", &MachineAreaConfigSo::NormalHamalBaseCapacityList);
  fields("HigherHamalBaseSpeedList", &MachineAreaConfigSo::HigherHamalBaseSpeedList);
  fields("HigherHamalBaseCapacityList", &MachineAreaConfigSo::HigherHamalBaseCapacityList);
  fields("ForkliftHamalBaseSpeedList", &MachineAreaConfigSo::ForkliftHamalBaseSpeedList);
  fields("ForkliftHamalBaseCapacityList", &MachineAreaConfigSo::ForkliftHamalBaseCapacityList);
  fields("AreaUnlockData", &MachineAreaConfigSo::AreaUnlockData);
  fields("StoreAreaIntroduces1", &MachineAreaConfigSo::StoreAreaIntroduces1);
  fields("MachinePositions", &MachineAreaConfigSo::MachinePositions);
  fields("MachineTime", &MachineAreaConfigSo::MachineTime);
  // With the default limits of 100 and 50, price levels 51 to 100 have no speed level beside them;
  // such MachineData rows carry 0 in their speed columns.
  fields("MachineMaxPriceLevel", &MachineAreaConfigSo::MachineMaxPriceLevel);
  fields("MachineMaxSpeedLevel", &MachineAreaConfigSo::MachineMaxSpeedLevel);
  fields("StoreAreaMaxLevel", &MachineAreaConfigSo::StoreAreaMaxLevel);
  fields("MenuAdSpeedFactor", &MachineAreaConfigSo::MenuAdSpeedFactor);
  fields("PackerpriceFactor", &MachineAreaConfigSo::PackerpriceFactor);
  fields("WeedTreeGrowInterval", &MachineAreaConfigSo::WeedTreeGrowInterval);
}

}  // namespace game
