#include "core/game.h"

namespace game {

std::string_view Version() { return LEAFHARROW_VERSION; }

void RegisterComponents() {}

}  // namespace game
