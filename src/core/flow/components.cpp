/*
 * Adds the core's component types to the registry it is handed. A new core component that a scene
 * or prefab names needs an entry here, in the line of its folder.
 */
#include "core/flow/components.h"

#include "core/config/game_config_manager.h"
#include "core/flow/canvas_camera_controller.h"
#include "core/flow/loading.h"
#include "core/flow/text_material_controller.h"
#include "core/framework/timer.h"
#include "core/platform_bridge/pellora_system.h"
#include "core/services/loop_audio_controller.h"

namespace game {

void RegisterCoreComponents(engine::ComponentTypes& types) {
  // One line for each folder.
  types.Add<Timer::TimerManager>();
  types.Add<GameConfigManager>();
  types.Add<PelloraSystem>();
  types.Add<LoopAudioController>();
  types.Add<Loading, CanvasCameraController, TextMaterialController>();
}

}  // namespace game
