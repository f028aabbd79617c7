#pragma once

namespace engine {
class ComponentTypes;
}  // namespace engine

namespace game {

void RegisterFieldComponents(engine::ComponentTypes& types);

}  // namespace game
