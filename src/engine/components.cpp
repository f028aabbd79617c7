#include "engine/components.h"

#include "engine/scene/component.h"

namespace engine {

void RegisterEngineComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace engine
