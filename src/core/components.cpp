#include "core/components.h"

#include "core/config/game_config_manager.h"
#include "core/framework/timer.h"

namespace game {

void RegisterCoreComponents(engine::ComponentTypes& types) {
  // One line for each folder.
  types.Add<Timer::TimerManager>();
  types.Add<GameConfigManager>();
}

}  // namespace game
