/*
 * Hands out the version text that is compiled into the game.
 */
#include "core/framework/product.h"

namespace game {

std::string_view Version() { return LEAFHARROW_VERSION; }

}  // namespace game
