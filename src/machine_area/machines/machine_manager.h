/*
 * Passes each call on either to all machines in list order or to the one with the given id. The
 * calls that may load a model wait for one machine to end before the next begins.
 */
#pragma once

#include <vector>

#include "machine_area/machines/machine_base.h"

namespace game {

/// Holds the machines; machine n is entry n - 1.
class MachineManager : public engine::Component {
 public:
  static void Describe(engine::Fields<MachineManager>& fields) {
    fields("machineBases", &MachineManager::machineBases);
  }

  engine::Task<> Init() {
    for (const auto machine : machineBases) co_await machine->Init(false);
  }
  // Goes to the whole list, not just the new area: machines already set up return at once, and
  // those still locked only show their label.
  engine::Task<> UnlockArea() {
    for (const auto machine : machineBases) co_await machine->Init(true);
  }
  engine::Task<> UpgradeForm() {
    for (const auto machine : machineBases) co_await machine->UpgradeForm();
  }
  void Clear() {
    for (const auto machine : machineBases) machine->Clear();
  }
  void SpeedUp() {
    for (const auto machine : machineBases) machine->SetMenuAdSpeedUpFactor();
  }
  // Each machine reads the manager's current factor, so one call serves both ways. The manager
  // must have changed that factor beforehand.
  void ResetSpeed() { SpeedUp(); }

  // Id 1 is entry 0. An id of 0 or one past the end makes `at` throw.
  MachineBase& GetMachine(int id) const { return *machineBases.at(id - 1); }
  void UpgradeMachinePriceLevel(int id) { GetMachine(id).UpgradePrice(); }
  void UpgradeMachineSpeedLevel(int id) { GetMachine(id).UpgradeSpeed(); }
  float GetTargetMachineCurrentSpeedFactor(int id) const { return GetMachine(id).GetMyCurrentSpeedFactor(); }
  int GetTargetMachineSpeedLevel(int id) const { return GetMachine(id).GetMyCurrentSpeedLevel(); }
  float GetTargetMachineNextSpeedFactor(int id) const { return GetMachine(id).GetMyNextSpeedFactor(); }
  float GetTargetMachineCurrentPriceAddition(int id) const { return GetMachine(id).GetMyCurrentPriceAddition(); }
  int GetTargetMachinePriceLevel(int id) const { return GetMachine(id).GetMyCurrentPriceLevel(); }
  float GetTargetMachineNextPriceAddition(int id) const { return GetMachine(id).GetMyNextPriceAddition(); }

 private:
  std::vector<engine::Ref<MachineBase>> machineBases;
};

}  // namespace game
