#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "core/economy/booster_system.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "field/plants/data_controller.h"
#include "field/zones/base_store.h"
#include "field/zones/building_zones.h"
#include "support/on_screen.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::MeshRenderer;
using engine::SightRole;
using engine::Vec2;
using engine::Vec3;
using test::TestGame;

/// A channel has to change by this much for a pixel to count as the player's.
constexpr int kChange = 24;
/// The share of its box on the screen that the player has to show: a walker seen from above fills about half of it.
constexpr float kFewest = 0.2f;
/// Between the spots that the player is driven over.
constexpr float kBargeStep = 0.6f;
constexpr float kFieldStep = 0.8f;

/// Small pictures, to keep many of them quick.
void SmallScreen(TestGame& game) { game.host.screen.size = {180, 320}; }

std::vector<MeshRenderer*> PlayerMeshes(SightRole::Part part) {
  std::vector<MeshRenderer*> meshes;
  for (MeshRenderer* renderer : TestGame::Player().GetAllBelow<MeshRenderer>()) {
    const bool isPart = SightRole::Of(renderer->GetNode()).part == part;
    if (renderer->IsLive() && renderer->IsVisible() && isPart) meshes.push_back(renderer);
  }
  return meshes;
}

engine::Rect ScreenBox(const std::vector<MeshRenderer*>& meshes) {
  constexpr float kFar = std::numeric_limits<float>::max();
  engine::Rect box{Vec2(kFar), Vec2(-kFar)};
  for (const MeshRenderer* renderer : meshes) {
    const engine::Bounds bounds = renderer->Bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec2 seen = test::OnScreen(point);
      box = {glm::min(box.min, seen), glm::max(box.max, seen)};
    }
  }
  return box;
}

int Difference(engine::Pixel one, engine::Pixel other) {
  return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// The picture without the letters of the signs in the world whose fields reach into a box on the screen, or none if
/// there are no such letters.
std::optional<engine::Bitmap> WithoutLetters(TestGame& game, const engine::Rect& box) {
  std::vector<std::pair<engine::Text*, std::string>> letters;
  for (const engine::Shown& each : engine::Slot<engine::Interface>().Collect()) {
    auto* text = each.node->Get<engine::Text>();
    if (each.space != engine::CanvasSpace::World || text == nullptr || text->GetText().empty()) continue;
    if (test::Overlap(test::OnScreen(*each.node), box)) letters.emplace_back(text, text->GetText());
  }
  if (letters.empty()) return std::nullopt;
  for (auto& [text, words] : letters) text->SetText("");
  engine::Bitmap bare = game.Picture();
  for (auto& [text, words] : letters) text->SetText(words);
  return bare;
}

/// What a picture shows of the player: the pixels in its box on the screen that change by more than `change` when its
/// shape, all of it but the load, is hidden. With `onlyUnderLoad`, only those of the box that the load's box shares.
/// The letters of a sign that stands before the player stay on top of it, and are left out of the box.
struct Shown {
  int pixels;
  float share;
};

Shown OfThePlayer(TestGame& game, int change = kChange, bool onlyUnderLoad = false) {
  const std::vector<MeshRenderer*> shape = PlayerMeshes(SightRole::Part::Shape);
  engine::Rect box = ScreenBox(shape);
  if (onlyUnderLoad) {
    const engine::Rect load = ScreenBox(PlayerMeshes(SightRole::Part::Extra));
    box = {glm::max(box.min, load.min), glm::min(box.max, load.max)};
  }
  const engine::Bitmap with = game.Picture();
  const std::optional<engine::Bitmap> bare = WithoutLetters(game, box);
  for (MeshRenderer* renderer : shape) renderer->SetVisible(false);
  const engine::Bitmap without = game.Picture();
  for (MeshRenderer* renderer : shape) renderer->SetVisible(true);

  const glm::ivec2 low = glm::max(glm::ivec2(box.min), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(box.max), glm::ivec2(with.Width(), with.Height()) - 1);
  int shown = 0;
  int area = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const engine::Pixel one = with.RowFromBottom(y)[x];
      if (bare && Difference(one, bare->RowFromBottom(y)[x]) > change) continue;
      ++area;
      shown += Difference(one, without.RowFromBottom(y)[x]) > change ? 1 : 0;
    }
  }
  return {shown, static_cast<float>(shown) / static_cast<float>(std::max(area, 1))};
}

float ShownShare(TestGame& game) { return OfThePlayer(game).share; }

/// How many pixels of the letters of a world label, light on a dark board, change when the player's shape is hidden,
/// and whether the player's box reaches into the label's field at all.
std::pair<int, bool> OnTheField(TestGame& game, const engine::Node& label) {
  const engine::Rect field = test::OnScreen(label);
  const std::vector<MeshRenderer*> shape = PlayerMeshes(SightRole::Part::Shape);
  const bool reaches = test::Overlap(field, ScreenBox(shape));
  const engine::Bitmap with = game.Picture();
  for (MeshRenderer* renderer : shape) renderer->SetVisible(false);
  const engine::Bitmap without = game.Picture();
  for (MeshRenderer* renderer : shape) renderer->SetVisible(true);
  constexpr int kLetter = 0x60;
  const glm::ivec2 low = glm::max(glm::ivec2(field.min), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(field.max), glm::ivec2(with.Width(), with.Height()) - 1);
  int changed = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const engine::Pixel one = with.RowFromBottom(y)[x];
      const engine::Pixel other = without.RowFromBottom(y)[x];
      const bool change = Difference(one, other) > kChange;
      changed += std::min({other.r, other.g, other.b}) > kLetter && change ? 1 : 0;
    }
  }
  return {changed, reaches};
}

/// Whether a body of the player's size there would stand in a zone that opens something.
bool IsInZone(Vec3 spot) {
  engine::Shape body = TestGame::Player().Require<engine::CharacterController>().WorldShape();
  body.center = {spot.x, body.center.y, spot.z};
  bool inZone = false;
  engine::Slot<engine::Scene>().FindActive([&](engine::Node& node) {
    const bool opens = node.Get<BaseStore>() != nullptr && node.Get<EnterOrLeaveIsland>() == nullptr;
    inZone = inZone || (opens && node.Require<engine::Collider>().WorldShape().Overlaps(body));
    return false;
  });
  return inZone;
}

/// Puts the player on each spot in turn and drives it on towards the next for a moment, and gives the share it
/// shows of itself at the least, and where.
std::pair<float, Vec3> LeastShown(TestGame& game, const std::vector<Vec3>& spots) {
  std::pair<float, Vec3> least{1, {}};
  for (size_t i = 0; i < spots.size(); ++i) {
    TestGame::Player().SetPosition(spots[i]);
    const Vec3 next = spots[std::min(i + 1, spots.size() - 1)] - spots[i];
    game.Steer(next.x == 0 && next.z == 0 ? Vec2(0, 1) : Vec2(next.x, next.z), 80ms);
    if (const float share = ShownShare(game); share < least.first) least = {share, spots[i]};
  }
  return least;
}

/// Spots a step apart over a rectangle of the ground, row by row and to and fro, that a body can stand on.
std::vector<Vec3> Rows(Vec3 corner, Vec3 across, float step) {
  std::vector<Vec3> spots;
  bool back = false;
  for (float z = 0; z <= across.z; z += step, back = !back) {
    for (float x = 0; x <= across.x; x += step) {
      const Vec3 spot = corner + Vec3(back ? across.x - x : x, 0, z);
      if (!IsInZone(spot)) spots.push_back(spot);
    }
  }
  return spots;
}

TEST(PlayerSight, ThePlayerShowsOnEveryFreeSpotOfTheBargeAndTheFirstIsland) {
  TestGame game(SmallScreen);
  const Vec3 home = TestGame::At("Home").Position();
  const auto [onBarge, bargeSpot] = LeastShown(game, Rows(home + Vec3(-2.7f, 0, -6.6f), {5.4f, 0, 6.2f}, kBargeStep));
  EXPECT_GT(onBarge, kFewest) << "at " << bargeSpot.x - home.x << ", " << bargeSpot.z - home.z;

  // Over the bridge, so that the island's camera takes over, then across the field.
  TestGame::Player().SetPosition(TestGame::At("Home/initPos").Position());
  game.DriveTo(home + Vec3(0, 0, 1.4f));
  std::vector<Vec3> field;
  for (const TreeRecord& plant : DataController::Instance().GetTreeDataList()) {
    const Vec3 spot = glm::round(plant->treePos / kFieldStep) * kFieldStep;
    if (std::ranges::find(field, spot) == field.end()) field.push_back(spot);
  }
  // Row by row and to and fro, as on the barge: a jump across the island would leave the camera behind.
  std::ranges::sort(field, [](Vec3 one, Vec3 other) { return std::pair(one.z, one.x) < std::pair(other.z, other.x); });
  bool back = false;
  for (auto row = field.begin(); row != field.end(); back = !back) {
    const auto end = std::find_if(row, field.end(), [z = row->z](Vec3 spot) { return spot.z != z; });
    if (back) std::reverse(row, end);
    row = end;
  }
  const auto [onIsland, islandSpot] = LeastShown(game, field);
  EXPECT_GT(field.size(), 40U);
  EXPECT_GT(onIsland, kFewest) << "at " << islandSpot.x - home.x << ", " << islandSpot.z - home.z;
}

TEST(PlayerSight, EveryCarrierShowsBehindTheMuseumAndTheFactoryAsMuchAsWithoutThem) {
  constexpr float kAsMuch = 0.8f;
  TestGame game(SmallScreen);
  for (const int vehicle : {-1, 0, 1, 2, 3, 4}) {
    PlayerData::SetTruckIndex(vehicle);
    PlayerData::SetSkinIndex(std::max(vehicle, 0));
    game.Restart();
    for (const std::string building : {"Museum", "Factory"}) {
      engine::Node& house = TestGame::At("Home/Scene/base2/" + building);
      TestGame::Player().SetPosition(house.Position() + Vec3(0, 0, 0.3f));
      game.Steer({1, 0}, 200ms);
      const int behind = OfThePlayer(game).pixels;
      house.Require<MeshRenderer>().SetVisible(false);
      const int open = OfThePlayer(game).pixels;
      house.Require<MeshRenderer>().SetVisible(true);
      EXPECT_GT(static_cast<float>(behind), kAsMuch * static_cast<float>(open)) << building << ", " << vehicle;
    }
  }
}

TEST(PlayerSight, TheWalkerAndTheCartShowNotThroughTheFieldOfALockedPlotsSignInFrontOfThem) {
  // Spots behind the board, which leans back, where all of the carrier is further away than the board: nearer, it
  // stands before the board's top and may hide some of it.
  TestGame game(SmallScreen);
  for (const int vehicle : {-1, 0}) {
    PlayerData::SetTruckIndex(vehicle);
    game.Restart();
    const engine::Node& label = TestGame::At("Home/MachineArea/Machines/Site3/LockedLabel");
    int reached = 0;
    for (const float across : {-0.2f, 0.0f, 0.2f}) {
      for (const float behind : {0.3f, 0.45f}) {
        TestGame::Player().SetPosition(label.Position() * Vec3(1, 0, 1) + Vec3(across, 0, behind));
        game.Steer({1, 0}, 80ms);
        const auto [changed, reaches] = OnTheField(game, label);
        reached += reaches ? 1 : 0;
        EXPECT_EQ(changed, 0) << vehicle << " at " << across << ", " << behind;
      }
    }
    EXPECT_GT(reached, 2) << vehicle;
  }
}

TEST(PlayerSight, TheWalkerAndTheLargestVehicleShowUnderAFullLoadAlsoAfterARestart) {
  TestGame game(SmallScreen);
  // A walker's backpack on a fresh save; a vehicle has no end to its room.
  const int load = DataController::Instance().GetMaxVolume_Value();
  for (const int vehicle : {-1, 4}) {
    if (vehicle != -1) {
      PlayerData::SetTruckIndex(vehicle);
      game.Restart();
    }
    game.CutPlants(load);
    ASSERT_GE(TestGame::Carried(), load);
    game.Steer({0, 1}, 500ms);
    EXPECT_GT(ShownShare(game), kFewest) << "Driving away, " << vehicle;
    game.Restart();
    EXPECT_GT(ShownShare(game), kFewest) << "After a restart, " << vehicle;
  }
}

TEST(PlayerSight, TheWalkerAndTheCartStandOutFromAFullStackOfTheSecondIslandsCropAlsoWithTheGiantBlade) {
  // A stack taller than the carrier, of blue and green pieces, over blue and green plants, where a blue tint that only
  // changes a pixel a little would be lost, and so would a dark one of about the pieces' own shade.
  constexpr int kFullStack = 400;
  constexpr int kClearChange = 200;
  // Of the part of the carrier's box that the load's box shares, which the carrier does not fill.
  constexpr float kFewestClear = 0.15f;
  TestGame game(SmallScreen);
  ArchiveSystem::SetCurrentLevel(2);
  for (const int vehicle : {-1, 0}) {
    PlayerData::SetTruckIndex(vehicle);
    game.Restart();
    BoosterSystem::Add(BoosterType::InfinityCapacity);
    game.CutPlants(kFullStack);
    game.Steer({0, 1}, 400ms);
    EXPECT_GT(OfThePlayer(game, kClearChange, true).share, kFewestClear) << vehicle;
    BoosterSystem::Add(BoosterType::LargerBlade);
    game.Wait(500ms);
    EXPECT_GT(OfThePlayer(game, kClearChange, true).share, kFewestClear) << "With the giant blade, " << vehicle;
    BoosterSystem::Remove(BoosterType::LargerBlade);
    // The first picture after a restart, which shows the carrier from behind under all of its load.
    game.Restart();
    EXPECT_GT(OfThePlayer(game, kClearChange, true).share, kFewestClear) << "After a restart, " << vehicle;
  }
}

}  // namespace
}  // namespace game
