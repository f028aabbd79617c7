/*
 * Takes the registry of component types from its engine slot and passes it to each module in turn.
 * This has to happen before loading a scene that names those components.
 */
#include "core/flow/game.h"

#include "backend/components.h"
#include "core/flow/components.h"
#include "devtools/components.h"
#include "engine/scene/component.h"
#include "field/components.h"
#include "interface/components.h"
#include "machine_area/components.h"

namespace game {

void RegisterComponents() {
  auto& types = engine::Slot<engine::ComponentTypes>();
  RegisterCoreComponents(types);
  RegisterFieldComponents(types);
  RegisterMachineAreaComponents(types);
  RegisterInterfaceComponents(types);
  RegisterBackendComponents(types);
  RegisterDevtoolsComponents(types);
}

}  // namespace game
