#pragma once

namespace game {

/// The kinds of timed advantage. The names are part of the addresses of their icons and pick-ups.
enum class BoosterType { LargerBlade, DoubleGain, InfinityCapacity, IgnoreResistance };

}  // namespace game
