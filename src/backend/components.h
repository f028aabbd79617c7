#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

/// Lets scenes and prefabs name the components of the account and the file picker, and keeps the account's secrets out
/// of the log.
void RegisterBackendComponents(engine::ComponentTypes& types);

}  // namespace game
