#pragma once

#include "core/save/weed_item_data.h"

namespace test {

// These write the save, so they belong before a launch.

/// Puts the player on an island, with the first so many areas unlocked.
void SaveAreas(int island, int areas);
void SaveStock(int store, game::WeedType kind, int count);
/// All five areas, with every store at its last level and full.
void SaveFullBarge();

}  // namespace test
