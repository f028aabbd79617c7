/*
 * Fills the player's saved production data: unlocked areas, store levels and stock.
 * `SaveFullBarge` combines the other two functions, each of which saves what it changed.
 */
#include "support/production_setup.h"

#include <algorithm>

#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"

namespace test {

using game::PlayerData;
using game::WeedColorConfig;
using game::WeedType;

// Sets only the first `areas` flags, and the list must have that many; later flags keep their
// value.
void SaveAreas(int island, int areas) {
  game::ArchiveSystem::SetCurrentLevel(island);
  std::fill_n(PlayerData::MachineAreaData().MachineAreaUnlockList.begin(), areas, true);
  PlayerData::MachineAreaData().Save();
}

void SaveStock(int store, WeedType kind, int count) {
  constexpr std::array kColors{WeedColorConfig::Green, WeedColorConfig::Blue, WeedColorConfig::Orange};
  constexpr int kRun = 10;
  auto& stock = PlayerData::MachineAreaData().StoreAreaWeedItemBases[store];
  // Adds to what is there, in runs of ten per colour: item 25 gives 25 / 10 = 2, orange, and item
  // 30 is green again.
  for (int i = 0; i < count; ++i) stock.push_back({kind, kColors[i / kRun % kColors.size()]});
  PlayerData::MachineAreaData().Save();
}

void SaveFullBarge() {
  using enum WeedType;
  constexpr int kLastLevel = 20;
  constexpr int kCapacity = 1250;
  SaveAreas(8, 5);
  int store = 0;
  for (const WeedType kind : {NormalItem, BagItem, BagItem, BagItem, BoxItem, BagItem, BagItem, CigarItem}) {
    // Stores count from 1 here, so the eight kinds go to stores 1 to 8. The level is set first,
    // and the save in `SaveStock` writes it too.
    PlayerData::MachineAreaData().StoreAreasLevel[++store] = kLastLevel;
    SaveStock(store, kind, kCapacity);
  }
}

}  // namespace test
