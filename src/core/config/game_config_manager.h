#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/config/config_assets.h"
#include "core/framework/singleton.h"
#include "engine/render/material.h"

namespace game {

/// Holds the configuration of islands, machines and stores in the scene.
class GameConfigManager : public SingletonComponent<GameConfigManager> {
 public:
  static void Describe(engine::Fields<GameConfigManager>& fields);

  int MaxWeedLevel = 100;
  engine::Asset<game::LevelTargetDataSo> LevelTargetDataSo;
  /// In both lists, id n is entry n - 1.
  std::vector<engine::Asset<StoreAreaDataSo>> StoreAreaDataSos;
  std::vector<engine::Asset<MachineDataSo>> MachineDataSos;
  /// The look of produced items, by colour key.
  std::map<std::string, engine::Asset<engine::Material>> WeedItemMaterials;
  engine::Asset<game::MachineAreaConfigSo> MachineAreaConfigSo;
  /// The names of two steps of the tutorial.
  std::string UpgradeClipMachine = "UpgradeClipMachine";
  std::string MachineUpgrade = "MachineUpgrade";
};

}  // namespace game
