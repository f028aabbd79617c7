/*
 * Turns game events into camera switches. OnCreate ties the setters to the events, and each setter
 * passes one camera to ShowCamera, which leaves that one showing. No earlier view is remembered,
 * so the latest event or call decides what is seen. CheckUnlockBuilding makes a timed detour to a
 * building and ends at the home view.
 */
#include "field/world/virtual_camera_controller.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/framework/game_static_config.h"
#include "core/save/archive_system.h"
#include "engine/render/virtual_camera.h"

namespace game {

void VirtualCameraController::Describe(engine::Fields<VirtualCameraController>& fields) {
  using Self = VirtualCameraController;
  fields("cameraAtHome", &Self::cameraAtHome)("cameraAtIsland", &Self::cameraAtIsland);
  fields("cameraIslandMoving", &Self::cameraIslandMoving)("cameraAtBuilding", &Self::cameraAtBuilding);
  fields("cameraMuseum", &Self::cameraMuseum)("cameraGasStation", &Self::cameraGasStation);
}

void VirtualCameraController::OnCreate() {
  using Self = VirtualCameraController;
  instance() = this;
  // Gives a starting view, since no event has arrived yet.
  SetHome();
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterIsland, &Self::SetIsland);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterBoat, &Self::SetHome);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterNextLevel, &Self::OnEnterNextLevel);
  CustomEventManager::OnListener(this, CustomEventNames::OnLevelPrepared, &Self::SetHome);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterBuilding, &Self::SetBuilding);
  // A machine-area pad has no walk-in, but its sheet would hide the player under the home view all the same.
  for (const auto event : {CustomEventNames::OnEnterAreaUnlock, CustomEventNames::OnEnterMachineUpgrade,
                           CustomEventNames::OnClickStoreAreaUpgrade}) {
    CustomEventManager::OnListener(this, event, &Self::SetBuilding);
  }
  CustomEventManager::OnListener(this, CustomEventNames::SetGamePlayState, &Self::SetHome);
  CustomEventManager::OnListener(this, CustomEventNames::OnChangePlayerRole, &Self::OnChangePlayerRole);
}

void VirtualCameraController::ShowCamera(engine::Ref<engine::VirtualCamera> camera) {
  ExtensionTools::ShowOnly(GetNode(), &camera->GetNode());
}

engine::Task<> VirtualCameraController::CheckUnlockBuilding(double duration,
                                                            std::function<void(const std::string&)> callback,
                                                            Action completeCallback) {
  constexpr double kPanSeconds = 0.6;
  std::string name;
  // The archive flag is set before the first wait, so a second call during the pan does not show
  // the same building again. MaxLevel has to equal the unlock level; a higher one does not match.
  if (ArchiveSystem::MaxLevel() == GameStaticConfig::GasStationUnlockLevel && !ArchiveSystem::GasStationUnlock()) {
    ArchiveSystem::SetGasStationUnlock(true);
    ShowCamera(cameraGasStation);
    name = "GasStation";
  } else if (ArchiveSystem::MaxLevel() == GameStaticConfig::MuseumUnlockLevel && !ArchiveSystem::MuseumUnlock()) {
    ArchiveSystem::SetMuseumUnlock(true);
    ShowCamera(cameraMuseum);
    name = "Museum";
  } else {
    callback("");
    co_return;
  }
  // With a duration of 2, the name is told at 0.6 seconds, the home view is called back at 2.6,
  // and completeCallback runs at 3.2.
  co_await engine::Seconds(kPanSeconds);
  callback(name);
  co_await engine::Seconds(duration);
  SetHome();
  co_await engine::Seconds(kPanSeconds);
  RunIfSet(completeCallback);
}

void VirtualCameraController::OnChangePlayerRole(engine::Ref<engine::Node> player) {
  engine::LogInfo("切换至角色：{}，更换相机跟随目标", player->name);
  // The museum and gas station cameras are left out, so a change of role does not alter what they
  // follow.
  for (const auto camera : {cameraAtHome, cameraAtIsland, cameraIslandMoving, cameraAtBuilding})
    camera->follow = player;
}

}  // namespace game
