/*
 * Pictures the vehicle and skin shop and the upgrade store. Each function sets balances, levels or
 * the current truck first, then drives into the shop's zone, so that the panel opens on those
 * values. Tabs and buttons are tapped only after the wait in Enter, when the panel is there to
 * receive them.
 */
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "screenshots/screens.h"

namespace screenshots {
namespace {

using namespace game;
using test::TestGame;

// Takes a path below the panels' node, such as "ShopPanel/BottonArr/Second", and leaves a second
// for the panel to respond.
void Tap(TestGame& game, std::string_view path) {
  game.Tap(fmt::format("BaseBuildUIManager/BG/Panels/{}", path));
  game.Wait(1s);
}

void Enter(TestGame& game, std::string_view zone) {
  game.DriveTo(zone);
  game.Wait(2s);
}

// The 65 diamonds are in place before the shop opens, and the Buy button pressed is that of child
// 1 in the list of vehicles.
void Vehicles(TestGame& game) {
  ArchiveSystem::SetDiamondAmount(65);
  BaseBuildUIManager::Instance().GetTargetTruck(0);
  Enter(game, "Trigger/BugStore");
  game.Tap(TestGame::At("BaseBuildUIManager/BG/Panels/ShopPanel/SheetRoot/Vehicles").Child(1).At("Buy"));
  game.Wait(2s);
}

void Skins(TestGame& game) {
  ArchiveSystem::SetDiamondAmount(22);
  Enter(game, "Trigger/BugStore");
  Tap(game, "ShopPanel/BottonArr/Second");
  game.Tap(TestGame::At("BaseBuildUIManager/BG/Panels/ShopPanel/SheetRoot/Skins").Child(2).At("Try"));
  game.Wait(3s);
}

// The truck is chosen before the restart, so that the player already drives it on reaching the
// skins tab.
void NoSkins(TestGame& game) {
  PlayerData::SetTruckIndex(4);
  game.Restart();
  Enter(game, "Trigger/BugStore");
  Tap(game, "ShopPanel/BottonArr/Second");
}

// The levels go to items 0, 1, 2 and so on: <3, 10, 8, 1, 2> sets item 0 to 3 and item 4 to 2, and
// leaves later items alone. The hand's flag is worked out from PowerLevel, so it has to follow the
// loop.
template <int... kLevels>
void Upgrades(TestGame& game) {
  ArchiveSystem::SetDollarAmount(BigNumber(900));
  for (int index = 0; const int level : {kLevels...}) PlayerData::SetUpgradeItemByIndex(index++, level);
  // Whoever has reached a gate has seen the hand.
  PlayerData::Storage().Save("IsHand", PlayerData::PowerLevel() >= 10);
  Enter(game, "Trigger/PropertyStore");
}

// Eight levels reach past the first five items: 2, 10 and 7 go to items 5, 6 and 7, ready for the
// second tab.
void VehicleUpgrades(TestGame& game) {
  Upgrades<1, 1, 1, 1, 1, 2, 10, 7>(game);
  Tap(game, "UpgradePanel/BottonArr/Second");
}

}  // namespace

std::vector<Screen> ShopScreens() {
  return {
      {"shop_vehicles", Vehicles},
      {"shop_skins", Skins},
      {"shop_no_skins", NoSkins},
      {"upgrade", Upgrades<3, 10, 8, 1, 2>},
      {"upgrade_late", Upgrades<34, 40, 38, 31, 10>},
      {"upgrade_vehicle", VehicleUpgrades},
      {"upgrade_bronze", Upgrades<10, 10, 10, 10, 10>},
      {"upgrade_silver", Upgrades<20, 20, 20, 20, 10>},
      {"upgrade_breakthrough", Upgrades<30, 30, 30, 30, 10>},
  };
}

}  // namespace screenshots
