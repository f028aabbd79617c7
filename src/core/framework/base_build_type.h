#pragma once

namespace game {

/// The panels of the home base, in the order in which their host keeps them.
enum class BaseBuildType { Store, Upgrade, Factory, GasStation, Album, AreaUnlock, MachineUpgrade, StoreAreaUpgrade };

}  // namespace game
