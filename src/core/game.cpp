/*
 * Enters the component types of six parts of the game into one registry, each part through its own
 * function.
 */
#include "core/game.h"

#include "backend/components.h"
#include "core/components.h"
#include "devtools/components.h"
#include "engine/scene/component.h"
#include "field/components.h"
#include "interface/components.h"
#include "machine_area/components.h"

namespace game {

std::string_view Version() { return LEAFHARROW_VERSION; }

void RegisterComponents() {
  // Held by reference, so that the calls below all add to the run's own registry and not to a
  // copy.
  auto& types = engine::Slot<engine::ComponentTypes>();
  RegisterCoreComponents(types);
  RegisterFieldComponents(types);
  RegisterMachineAreaComponents(types);
  RegisterInterfaceComponents(types);
  RegisterBackendComponents(types);
  RegisterDevtoolsComponents(types);
}

}  // namespace game
