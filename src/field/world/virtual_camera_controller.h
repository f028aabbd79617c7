#pragma once

#include <functional>
#include <string>

#include "core/framework/action.h"
#include "core/framework/singleton.h"
#include "engine/base/task.h"

namespace engine {
class VirtualCamera;
}  // namespace engine

namespace game {

/// Chooses which of the six views the camera takes, and keeps them on the player.
class VirtualCameraController : public engine::Component, public HasInstance<VirtualCameraController> {
 public:
  static void Describe(engine::Fields<VirtualCameraController>& fields);
  void OnCreate() override;

  void ShowCamera(engine::Ref<engine::VirtualCamera> camera);
  /// If a building opens on this island, looks at it, tells `callback` its name, looks back after `duration`, and then
  /// completes. Otherwise `callback` gets an empty name at once, and nothing else happens.
  engine::Task<> CheckUnlockBuilding(double duration, std::function<void(const std::string&)> callback,
                                     Action completeCallback);

 private:
  void SetIsland() { ShowCamera(cameraAtIsland); }
  void SetHome() { ShowCamera(cameraAtHome); }
  void SetBuilding() { ShowCamera(cameraAtBuilding); }
  void OnEnterNextLevel() { ShowCamera(cameraIslandMoving); }
  void OnChangePlayerRole(engine::Ref<engine::Node> player);

  engine::Ref<engine::VirtualCamera> cameraAtHome;
  engine::Ref<engine::VirtualCamera> cameraAtIsland;
  engine::Ref<engine::VirtualCamera> cameraIslandMoving;
  engine::Ref<engine::VirtualCamera> cameraAtBuilding;
  engine::Ref<engine::VirtualCamera> cameraMuseum;
  engine::Ref<engine::VirtualCamera> cameraGasStation;
};

}  // namespace game
