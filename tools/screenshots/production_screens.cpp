/*
 * Pictures the deck with its machines, stores and barge. Most functions save the areas and stock
 * first, restart so that the deck is built from them, and then drive the player to the spot to be
 * seen. The drive comes last because it acts on the restarted game.
 */
#include "core/save/archive_system.h"
#include "screenshots/screens.h"
#include "support/production_setup.h"

namespace screenshots {
namespace {

using test::TestGame;

// The offset is measured from Home, so the view stays the same wherever Home lies.
void WatchFrom(TestGame& game, float x, float z) {
  game.DriveTo(game.At("Home").Position() + engine::Vec3(x, 0, z));
  game.Wait(2s);
}

void FirstMachineTip(TestGame& game) {
  game.SailTo(2);
  game.Wait(1s);
}

// The plants are cut after the restart, so that the load is still on the vehicle at the pad. The
// wait is only 100 milliseconds, to catch the unloading under way.
void Unloading(TestGame& game) {
  test::SaveAreas(2, 1);
  game.Restart();
  game.CutPlants(150);
  game.DriveTo("Home/MachineArea/Stores/Store1/IntakePad");
  game.Wait(100ms);
}

void Dock(TestGame& game) {
  test::SaveAreas(2, 1);
  test::SaveStock(1, game::WeedType::NormalItem, 100);
  test::SaveStock(2, game::WeedType::BagItem, 40);
  game.Restart();
  WatchFrom(game, -2.6f, -5.3f);
}

template <bool kPacker>
void FullBarge(TestGame& game) {
  test::SaveFullBarge();
  game::ArchiveSystem::SetIsBoughtMachinePacker(kPacker);
  game.Restart();
  WatchFrom(game, kPacker ? -1.5f : 0.8f, -4.9f);
}

/// Stands on a pad, so that its panel opens over the deck around the player.
template <bool kMachine>
void OnPad(TestGame& game) {
  test::SaveAreas(4, 2);
  game.Restart();
  game.DriveTo(kMachine ? "Home/MachineArea/Machines/Site2/Collider/UpgradePad" : "Home/MachineArea/UnlockPads/Area3");
  game.Wait(1s);
}

}  // namespace

std::vector<Screen> ProductionScreens() {
  return {{"production-tip", FirstMachineTip},
          {"production-unloading", Unloading},
          {"production-dock", Dock},
          {"production-full", FullBarge<false>},
          {"production-packer", FullBarge<true>},
          {"production-machine_pad", OnPad<true>},
          {"production-unlock_pad", OnPad<false>}};
}

}  // namespace screenshots
