/*
 * Names the manager's fields for the engine's field table, those of the base class first, and adds
 * no logic of its own.
 */
#include "core/config/game_config_manager.h"

namespace game {

void GameConfigManager::Describe(engine::Fields<GameConfigManager>& fields) {
  fields.Inherit<SingletonComponent>();
  fields("MaxWeedLevel", &GameConfigManager::MaxWeedLevel);
  // The member has the same name as its type, which is why the header writes the type as
  // game::LevelTargetDataSo.
  fields("LevelTargetDataSo", &GameConfigManager::LevelTargetDataSo);
  fields("StoreAreaDataSos", &GameConfigManager::StoreAreaDataSos);
  fields("MachineDataSos", &GameConfigManager::MachineDataSos);
  fields("WeedItemMaterials", &GameConfigManager::WeedItemMaterials);
  fields("MachineAreaConfigSo", &GameConfigManager::MachineAreaConfigSo);
  fields("UpgradeClipMachine", &GameConfigManager::UpgradeClipMachine);
  fields("MachineUpgrade", &GameConfigManager::MachineUpgrade);
}

}  // namespace game
