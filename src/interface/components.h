#pragma once

namespace engine {
class ComponentTypes;
}  // namespace engine

namespace game {

void RegisterInterfaceComponents(engine::ComponentTypes& types);

}  // namespace game
