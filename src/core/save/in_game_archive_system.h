#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/save/tree_data.h"

namespace game {

/// The field of one island as it is saved.
struct StuGameDataLocal {
  static void Describe(engine::Fields<StuGameDataLocal>& fields);

  int currentLevel = 0;
  std::vector<TreeState> treeStates;
  /// The collected plants, then those still in the air, then, as `CutNoFly`, the pieces that lie under new plants.
  std::vector<TreeData> CollectWeedList;
  std::vector<TreeData> BeCutTreeList;
  /// The names of the obstacles that stay shown. The game writes neither this nor the next.
  std::optional<std::vector<std::string>> drugDealer;
  std::optional<std::map<std::string, std::string>> drugCar;
};

/// Keeps the field of the current island, so that a returning player finds it as it was.
class InGameArchiveSystem {
 public:
  static constexpr std::string_view GameDataFile = "GAME_DATA_FILE";
  static constexpr std::string_view GameDataKey = "GameDataJson";
  /// The tutorial's progress, in a file and under a key of this name.
  static constexpr std::string_view GuidanceFile = "BeginnerGuidance";

  static void Initialize();
  /// Writes and syncs. A field that is missing or still being built leaves the saved one as it is.
  static void SaveGameData(const GameData* gameData);
  /// Island 0 if nothing is saved.
  static StuGameDataLocal LoadGameData();
  static void ClearData();
};

}  // namespace game
