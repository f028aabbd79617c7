/*
 * Pictures the panels and offers of the production area. Panel and Offer each open one thing and
 * wait for it, while Produce first prepares an island with machines, stores and money. Produce
 * ends in a restart, so saved state has to be set before it, and anything done to a live manager
 * has to come after it.
 */
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/menu_ad_system.h"
#include "screenshots/screens.h"

namespace screenshots {
namespace {

using namespace game;
using test::TestGame;

/// Island 3 with two areas open, the first machine and store at `level`, and some money.
void Produce(TestGame& game, int level = 3) {
  // The trip comes first, so that the data changed below is that of island 3.
  game.SailTo(3);
  MachineAreaData& data = PlayerData::MachineAreaData();
  data.MachineAreaUnlockList = {true, true, false, false, false};
  data.HamalsUpgradeList[0] = true;
  data.MachinesPriceLevel[1] = data.MachinesSpeedLevel[1] = data.StoreAreasLevel[1] = level;
  // The lists are changed in memory, so they must be saved before the restart for the game to come
  // up with them.
  data.Save();
  ArchiveSystem::SetDollarAmount(BigNumber(150));
  game.Restart();
}

// Opens the panel directly, without a drive to its pad. Used alone, as for unlock_free, it shows a
// fresh game; through InProduction the same panel shows an island at work.
template <BaseBuildType kType>
void Panel(TestGame& game) {
  BaseBuildUIManager::Instance().ShowBaseBuild(kType);
  game.Wait(1s);
}

template <BaseBuildType kType, int kLevel = 3>
void InProduction(TestGame& game) {
  Produce(game, kLevel);
  // Belongs to the running manager, so it is set after the restart in Produce, and before the
  // panel that depends on it opens.
  MachineAreaManager::Instance()->CurrentUnlockAreaID = 3;
  Panel<kType>(game);
}

// The purchase is saved first, because InProduction restarts the game. Level 100 takes the place
// of the usual 3 to show the machine at its maximum.
void Packer(TestGame& game) {
  ArchiveSystem::SetIsBoughtMachinePacker(true);
  InProduction<BaseBuildType::MachineUpgrade, 100>(game);
}

template <DialogsNames kName>
void Offer(TestGame& game) {
  Produce(game);
  DialogsManager::OpenDialog(kName);
  game.Wait(1s);
}

// The speed-up is started on the manager of the restarted game; started before Produce, it would
// act on the earlier one.
void SpedUp(TestGame& game) {
  Produce(game);
  MenuAdSystem::Instance()->SpeedUp();
  game.Wait(2s);
}

}  // namespace

std::vector<Screen> ProductionPanelScreens() {
  return {
      {"factory", Panel<BaseBuildType::Factory>},
      {"unlock_free", Panel<BaseBuildType::AreaUnlock>},
      {"unlock_dear", InProduction<BaseBuildType::AreaUnlock>},
      {"machine_upgrade", InProduction<BaseBuildType::MachineUpgrade>},
      {"machine_max", Packer},
      {"store_upgrade", InProduction<BaseBuildType::StoreAreaUpgrade, 1>},
      {"store_max", InProduction<BaseBuildType::StoreAreaUpgrade, 20>},
      {"speed_up_offer", Offer<DialogsNames::DialogMenuAdSpeedUpController>},
      {"speed_up_running", SpedUp},
      {"porters", Offer<DialogsNames::DialogHamalUpgradeController>},
  };
}

}  // namespace screenshots
