#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

/// Lets scenes and prefabs name the components of the core.
void RegisterCoreComponents(engine::ComponentTypes& types);

}  // namespace game
