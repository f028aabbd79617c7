#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

/// Lets scenes and prefabs name the components that are only for developers.
void RegisterDevtoolsComponents(engine::ComponentTypes& types);

}  // namespace game
