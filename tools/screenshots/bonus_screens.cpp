// The gas station, the album and the licence track.

#include "core/config/base_build_config.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/ui/scroll_view.h"
#include "screenshots/screens.h"

namespace screenshots {
namespace {

using game::ArchiveSystem;
using game::PlayerData;
using test::TestGame;

// Ends in a slash, so that a panel's own path can be appended to it.
const std::string kPanels = "BaseBuildUIManager/BG/Panels/";

// The balance is set to 50 diamonds for each tap, before the player arrives. With kRefills at 2
// that makes 100 diamonds and two taps; at 0 the balance is zero and the button is left alone.
template <int kRefills>
void GasStation(TestGame& game) {
  ArchiveSystem::SetGasStationUnlock(true);
  ArchiveSystem::SetDiamondAmount(kRefills * 50);
  game.DriveTo("Trigger/PetrolStation");
  game.Wait(2s);
  for (int i = 0; i < kRefills; ++i) {
    game.Tap(kPanels + "GasStationPanel/GemBtn");
    game.Wait(1s);
  }
}

// Unlocks the entries with IDs 0 to kEntries - 1, so 5 unlocks 0 to 4. The flags and the level are
// stored before the restart, so that the game comes up with them already in place.
template <int kEntries, int kLevel>
void Album(TestGame& game) {
  for (int i = 0; i < kEntries; ++i) game::BaseBuildConfig::Instance().GetAlbumItemByID(i).SetIsUnlock(true);
  PlayerData::SetAlbumEarningsLevel(kLevel);
  ArchiveSystem::SetMuseumUnlock(true);
  game.Restart();
  game.DriveTo("Trigger/HandBookStore");
  game.Wait(2s);
}

// The shelf can be scrolled only after Album has opened the panel. The step then runs a frame with
// the new position before the picture is taken.
void AlbumEnd(TestGame& game) {
  Album<game::BaseBuildConfig::kAlbumSize, 8>(game);
  game.At(kPanels + "AlbumPanel/Shelf/View").Require<engine::ScrollView>().SetVerticalPosition(0);
  game.Step();
}

// The amount sold and the licence are set before the button opens the panel, so that it opens on
// them. With kSold at 0 no row is tapped, but the last wait still runs.
template <int kSold, bool kHasLicense>
void License(TestGame& game) {
  ArchiveSystem::SetSaleWeedAmount(game::WeedColorConfig::Green, kSold);
  PlayerData::SetIsBounghtLicense(kHasLicense);
  game.Tap("UICanvas/UIHome/Left/License");
  game.Wait(1s);
  if (kSold > 0) game.Tap("BaseBuildUIManager/WeedLicensePanel/FixedRoot/Main/Rows/Row/Free");
  game.Wait(3s);
}

}  // namespace

std::vector<Screen> BonusScreens() {
  return {
      {"gas_empty", GasStation<0>},
      {"gas_running", GasStation<2>},
      {"gas_full", GasStation<4>},
      {"album_empty", Album<0, 0>},
      {"album_level_up", Album<5, 1>},
      {"album_complete", Album<24, 8>},
      {"album_end", AlbumEnd},
      {"license_new", License<0, false>},
      {"license_rewards", License<5200, false>},
      {"license_top", License<100000, true>},
  };
}

}  // namespace screenshots
