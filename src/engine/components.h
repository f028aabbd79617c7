#pragma once

namespace engine {

class ComponentTypes;

/// Lets scenes and prefabs name the engine's own components.
void RegisterEngineComponents(ComponentTypes& types);

}  // namespace engine
