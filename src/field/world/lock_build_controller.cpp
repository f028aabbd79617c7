/*
 * Swaps the material of a building that is open, either quietly at creation or with a small show
 * when it has just opened. OnCreate fills objDic, which the reveal in CheckIsUnlock later searches
 * by building name. Both ways meet in SetBuildLock, which derives its asset and animation names
 * from the node's name: "Museum" needs "Museum_Material", "Museum_Small" and "Museum_Big".
 */
#include "field/world/lock_build_controller.h"

#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "core/services/addressable_system.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "field/world/virtual_camera_controller.h"

namespace game {

void LockBuildController::OnCreate() {
  const std::pair<std::string, bool> lockStateDic[] = {{"GasStation", ArchiveSystem::GasStationUnlock()},
                                                       {"Museum", ArchiveSystem::MuseumUnlock()}};
  for (const auto& [name, isUnlocked] : lockStateDic) {
    objDic[name] = &ExtensionTools::RequireNode("Home/Scene/base2/" + name);
    if (isUnlocked) SetBuildLock(objDic[name], false, {});
  }
}

void LockBuildController::CheckIsUnlock(const Action& action) {
  constexpr double kLookSeconds = 1;
  // An empty name means there is nothing to reveal, so the action runs straight away. Any other
  // name must be a key of objDic, or at throws.
  const auto reveal = [self = engine::Ref(this), action](const std::string& name) {
    if (name.empty()) {
      RunIfSet(action);
    } else {
      self->SetBuildLock(self->objDic.at(name), true, {});
    }
  };
  VirtualCameraController::instance()->CheckUnlockBuilding(kLookSeconds, reveal, action);
}

engine::Task<> LockBuildController::SetBuildLock(engine::Ref<engine::Node> building, bool isPlayerAnimation,
                                                 Action action) {
  constexpr double kBeatSeconds = 0.1;
  constexpr double kCheerSeconds = 1;
  if (isPlayerAnimation) {
    building->Require<engine::Animator>().Play(building->name + "_Small");
    co_await engine::Seconds(kBeatSeconds);
    // Calls itself without animation to change the material between shrinking and growing. The
    // call is not awaited, so the growing does not wait for the material to load.
    SetBuildLock(building, false, {});
    building->Require<engine::Animator>().Play(building->name + "_Big");
    co_await engine::Seconds(kBeatSeconds);
    building->Child(0).Require<engine::ParticleEmitter>().Play();
    co_await engine::Seconds(kCheerSeconds);
  } else {
    const auto material = co_await AddressableSystem::LoadAsset<engine::Material>(building->name + "_Material");
    building->Require<engine::MeshRenderer>().SetMaterial(material);
  }
  RunIfSet(action);
}

}  // namespace game
