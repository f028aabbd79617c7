/*
 * Passes calls from the rest of the machine area on to the porters in list order, awaiting one
 * porter's model before starting the next.
 */
#pragma once

#include <vector>

#include "machine_area/carriers/hamal_base.h"

namespace game {

/// Holds the porters; porter n is entry n - 1.
class HamalManager : public engine::Component {
 public:
  static void Describe(engine::Fields<HamalManager>& fields) { fields("hamalBases", &HamalManager::hamalBases); }

  engine::Task<> Init() {
    for (const auto porter : hamalBases) co_await porter->Init(false);
  }
  engine::Task<> UnlockArea() {
    // Running porters are rerouted first, and Init then starts those whose area has just opened.
    // Init does nothing for a porter already running.
    for (const auto porter : hamalBases) porter->UnlockArea();
    for (const auto porter : hamalBases) co_await porter->Init(true);
  }
  engine::Task<> Upgrade(HamalLevel targetHamalLevel, int targetHamalIndex) {
    return hamalBases.at(targetHamalIndex - 1)->Upgrade(targetHamalLevel);
  }
  engine::Task<> UpgradeForm() {
    for (const auto porter : hamalBases) co_await porter->Upgrade(HamalLevel::Forklift);
  }
  void SpeedUp() {
    for (const auto porter : hamalBases) porter->SetMenuAdSpeedUpFactor();
  }
  // Both calls read the factor afresh from MachineAreaManager, so it has to be changed there
  // beforehand.
  void ResetSpeed() { SpeedUp(); }
  void Clear() {
    for (const auto porter : hamalBases) porter->Clear();
  }

 private:
  std::vector<engine::Ref<HamalBase>> hamalBases;
};

}  // namespace game
