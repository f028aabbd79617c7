/*
 * Ties a button to one saved setting: a click writes the opposite value to ArchiveSystem, then
 * UpdateStatus reads it back and picks the look to show.
 */
#include "interface/widgets/switch_controller.h"

#include "core/save/archive_system.h"
#include "engine/ui/button.h"

namespace game {
namespace {

struct Setting {
  bool (*get)();
  void (*set)(bool);
};

const Setting& SettingOf(SwitchType type) {
  // Rows stand in the order of SwitchType, whose value is the index, so a new type needs its row
  // here.
  static constexpr std::array<Setting, 3> kSettings{{{ArchiveSystem::Music, ArchiveSystem::SetMusic},
                                                     {ArchiveSystem::Sound, ArchiveSystem::SetSound},
                                                     {ArchiveSystem::Vibration, ArchiveSystem::SetVibration}}};
  return kSettings.at(static_cast<size_t>(type));
}

}  // namespace

void SingleSwitchController::Describe(engine::Fields<SingleSwitchController>& fields) {
  fields("objOn", &SingleSwitchController::objOn)("objOff", &SingleSwitchController::objOff);
}

void SingleSwitchController::SetStatus(bool on) {
  status = on;
  objOn->SetActive(on);
  objOff->SetActive(!on);
}

void SwitchController::OnCreate() {
  // At least one SingleSwitchController must sit below this node, and it has to be found before
  // UpdateStatus first runs.
  switchController = GetNode().GetAllBelow<SingleSwitchController>().at(0);
  GetNode().Require<engine::Button>().clicked.Connect(this, [this] { OnBtnClick(); });
}

void SwitchController::UpdateStatus() { switchController->SetStatus(SettingOf(switchType).get()); }

void SwitchController::OnBtnClick() {
  SettingOf(switchType).set(!SettingOf(switchType).get());
  UpdateStatus();
}

}  // namespace game
