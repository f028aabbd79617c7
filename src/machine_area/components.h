#pragma once

namespace engine {
class ComponentTypes;
}  // namespace engine

namespace game {

void RegisterMachineAreaComponents(engine::ComponentTypes& types);

}  // namespace game
