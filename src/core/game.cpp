#include "core/game.h"

#include "core/components.h"
#include "devtools/components.h"
#include "engine/scene/component.h"

namespace game {

std::string_view Version() { return LEAFHARROW_VERSION; }

void RegisterComponents() {
  auto& types = engine::Slot<engine::ComponentTypes>();
  RegisterCoreComponents(types);
  RegisterDevtoolsComponents(types);
}

}  // namespace game
