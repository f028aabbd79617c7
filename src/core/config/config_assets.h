#pragma once

// The assets that `GameConfigManager` holds, and their rows.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/fields.h"

namespace game {

enum class TargetType { CollectA, CollectB, CollectC, CollectD };

/// What one island asks for.
struct LevelTargetData {
  static void Describe(engine::Fields<LevelTargetData>& fields);

  int LevelID = 0;
  game::TargetType TargetType = game::TargetType::CollectA;
  int CollectItemAAmount = 0;
  int CollectItemBAmount = 0;
  int CollectItemCAmount = 0;
  int CollectItemDAmount = 0;
};

/// The targets of the islands, in their order.
struct LevelTargetDataSo {
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<LevelTargetDataSo>& fields);

  std::vector<LevelTargetData> LevelTargetDatas;
};

/// One level of a machine. There are fewer speed levels than price levels; beyond them those columns are 0.
struct MachineData {
  static void Describe(engine::Fields<MachineData>& fields);

  int PriceLevelID = 0;
  float PriceAddition = 0;
  int64_t PriceLevelUpConsume = 0;
  int SpeedLevelID = 0;
  float SpeedRate = 0;
  int64_t SpeedLevelUpConsume = 0;
};

/// The levels of one machine; level n is row n - 1.
struct MachineDataSo {
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<MachineDataSo>& fields);

  std::vector<MachineData> MachineDatas;
};

/// One level of a store area.
struct StoreAreaData {
  static void Describe(engine::Fields<StoreAreaData>& fields);

  int LevelID = 0;
  int StoreAmount = 0;
  int64_t LevelUpConsume = 0;
};

/// The levels of one store area; level n is row n - 1.
struct StoreAreaDataSo {
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<StoreAreaDataSo>& fields);

  std::vector<StoreAreaData> StoreAreaDatas;
};

/// The tuning of the machine areas.
struct MachineAreaConfigSo {
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<MachineAreaConfigSo>& fields);

  /// These six go by the id of a porter or the vessel. A speed is the seconds that one pass takes.
  std::map<int, float> NormalHamalBaseSpeedList;
  std::map<int, int> NormalHamalBaseCapacityList;
  std::map<int, float> HigherHamalBaseSpeedList;
  std::map<int, int> HigherHamalBaseCapacityList;
  std::map<int, float> ForkliftHamalBaseSpeedList;
  std::map<int, int> ForkliftHamalBaseCapacityList;
  /// By area: the first island on which it can be opened, and its price.
  std::map<int, std::pair<int, int>> AreaUnlockData;
  /// By store: its description, shown as it stands in every language.
  std::map<int, std::string> StoreAreaIntroduces1;
  /// By the address of a model: where it sits under its machine.
  std::map<std::string, engine::Vec3> MachinePositions;
  /// By machine: the seconds for one item at a speed rate of 1.
  std::map<int, float> MachineTime;
  int MachineMaxPriceLevel = 100;
  int MachineMaxSpeedLevel = 50;
  int StoreAreaMaxLevel = 20;
  float MenuAdSpeedFactor = 2;
  float PackerpriceFactor = 2;
  int64_t WeedTreeGrowInterval = 120;
};

}  // namespace game
