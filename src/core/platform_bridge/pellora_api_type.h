#pragma once

namespace game {

/// Which pair of backend hosts the client talks to.
enum class PelloraApiType { PELLORA, GRIDLUME };

}  // namespace game
