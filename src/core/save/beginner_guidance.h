/*
 * Holds the tutorial's progress as two maps from step name to done, filled from two lists of step
 * names by InitDic and saved through Describe.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace game {

/// Which steps of the tutorial are done.
struct BeginnerGuidance {
  // These texts are the keys of the saved map, so a changed text would make a finished step count
  // as new.
  static constexpr const char* kCutTree = "CutTree";
  static constexpr const char* kSellSeed = "SellSeed";
  static constexpr const char* kUpProperty = "UpProperty";
  static constexpr const char* kNextLevel = "NextLevel";

  static void Describe(engine::Fields<BeginnerGuidance>& fields) {
    fields("str", &BeginnerGuidance::str)("machineAreaStr", &BeginnerGuidance::machineAreaStr);
    fields("guidanceDic", &BeginnerGuidance::guidanceDic);
    fields("MachineAreaGuideDic", &BeginnerGuidance::MachineAreaGuideDic);
  }
  /// Adds every step of the two lists, as not done.
  void InitDic() {
    // try_emplace leaves existing entries alone: a loaded "CutTree" that is true stays true, and
    // only missing steps are added as false.
    for (const std::string& step : str) guidanceDic.try_emplace(step, false);
    for (const std::string& step : machineAreaStr) MachineAreaGuideDic.try_emplace(step, false);
  }

  std::vector<std::string> str{kCutTree, kSellSeed, kUpProperty, kNextLevel};
  std::vector<std::string> machineAreaStr;
  std::map<std::string, bool> guidanceDic;
  std::map<std::string, bool> MachineAreaGuideDic;
};

}  // namespace game
