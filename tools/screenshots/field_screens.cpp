/*
 * Pictures the field: mowing, selling, the vehicles, the pickups and the trips between islands.
 * The functions build on one another, with Selling and MowOn as the shared steps, and the length
 * of the last wait often decides which moment of a running animation is caught. State that the
 * game should start with is saved before a restart; cutting and driving come after it, because
 * they act on the running game.
 */
#include "core/economy/booster_system.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/save/save_repair.h"
#include "core/services/addressable_system.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/hud/booster_model_controller.h"
#include "screenshots/screens.h"
#include "support/test_game.h"

namespace screenshots {
namespace {

using game::ArchiveSystem;
using game::PlayerData;
using test::TestGame;

void Start(TestGame& game) { game.Wait(1s); }

/// Keeps the finger down, so that the joystick shows.
void MowOn(TestGame& game) {
  // Both points are fractions of the screen, so the gesture suits any window size. At 540 by 960
  // the finger goes down at (270, 240) and moves to about (292, 326).
  game.Press(game.host.screen.size * engine::Vec2(0.5f, 0.25f));
  game.MoveTo(game.host.screen.size * engine::Vec2(0.54f, 0.34f));
  game.Wait(1500ms);
}

void Mowing(TestGame& game) {
  game.CutPlants(120);
  MowOn(game);
}

// Returns without waiting after the drive. SellingOn and IslandDone add 600 and 1300 milliseconds,
// so the three pictures show successive moments of the same sale, and a change to the load shifts
// them all.
void Selling(TestGame& game) {
  game.CutPlants(305);
  game.DriveTo("Trigger/RecycleStore");
}

/// Halfway through a large load, when the money texts of many layers are in the air at once.
void SellingOn(TestGame& game) {
  Selling(game);
  game.Wait(600ms);
}

void IslandDone(TestGame& game) {
  Selling(game);
  game.Wait(1300ms);
}

// One number picks both the truck and the skin: Vehicle<2, 9> shows truck 2 with skin 2 on island
// 9. The restart comes before the cutting, so that the plants are cut with the chosen truck.
template <int kVehicle, int kIsland>
void Vehicle(TestGame& game) {
  ArchiveSystem::SetCurrentLevel(kIsland);
  PlayerData::SetTruckIndex(kVehicle);
  PlayerData::SetSkinIndex(kVehicle);
  game.Restart();
  game.CutPlants(250);
  MowOn(game);
}

void Pickups(TestGame& game) {
  game.CutPlants(30);
  game::BoosterSystem::Add(game::BoosterType::InfinityCapacity);
  ArchiveSystem::AddBoosterFreeTime(game::BoosterType::LargerBlade, 2);
  // The pickups form a row beside the player, 0.55 apart, with the first at x offsets of -0.9,
  // -0.35 and 0.2.
  engine::Vec3 place = TestGame::Player().Position() + engine::Vec3(-0.9f, 0.28f, 0.9f);
  for (const auto type : game::BoosterSystem::ListBoosterTypes()) {
    // The pickup's prefab has to be awaited before it can be instantiated.
    engine::Instantiate(*game.Await(game::BoosterSystem::GetBoosterPickup(type))).SetPosition(place);
    place.x += 0.55f;
  }
  game.Wait(1s);
}

// Four seconds stop this in the middle of the trip; Reveal waits 7.2 seconds to catch its later
// part.
void Crossing(TestGame& game) {
  game.OpenMap();
  game::SingleMapController::GoToLevel(2);
  game.Wait(4s);
}

void Reveal(TestGame& game) {
  game.OpenMap();
  game::SingleMapController::GoToLevel(4);
  game.Wait(7200ms);
}

/// The counters at the largest balances that a save may hold.
void Richest(TestGame& game) {
  // Taken from the save's own limits, so that the picture follows when they change.
  ArchiveSystem::SetDollarAmount(game::SaveLimits::kDollars);
  ArchiveSystem::SetDiamondAmount(game::SaveLimits::kDiamonds);
  game.Wait(1500ms);
}

}  // namespace

// Each name becomes the picture's file name, and all areas write to one folder, so a name must be
// unique across the areas too.
std::vector<Screen> FieldScreens() {
  return {{"start", Start},           {"mowing", Mowing},          {"selling", Selling},
          {"selling_on", SellingOn},  {"island_done", IslandDone}, {"cart", Vehicle<0, 2>},
          {"tractor", Vehicle<1, 5>}, {"combine", Vehicle<2, 9>},  {"beetle", Vehicle<3, 14>},
          {"shark", Vehicle<4, 20>},  {"pickups", Pickups},        {"crossing", Crossing},
          {"reveal", Reveal},         {"richest", Richest}};
}

}  // namespace screenshots
