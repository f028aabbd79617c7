/*
 * Checks each player prefab without running the game: its parts, tags and triangle count, and that
 * a leg or wheel turns when it walks. Walkers and carts have a prefab for each of the six skins,
 * with the skin after the underscore, as in 0_3; a vehicle has one prefab that holds all six
 * drivers.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_app.h"

namespace game {
namespace {

using namespace engine;

constexpr std::array kSkins{"-1", "0", "1", "2", "3", "4"};

class PlayerPrefabs : public testing::Test {
 protected:
  /// Checks what all player objects have in common; `blades` and `anchor` are paths.
  Node& Check(const std::string& name, const std::string& blades, const std::string& anchor) {
    constexpr int kMostTriangles = 1600;
    SCOPED_TRACE(name);
    Node& player = Instantiate(*Slot<Assets>().Get<Prefab>(name));
    player.SetActive(true);
    EXPECT_EQ(player.tag, "Player");
    EXPECT_EQ(player.At(blades).ChildCount(), 5);
    EXPECT_EQ(player.At("Player/youtong").ChildCount(), 2);
    EXPECT_EQ(player.At(anchor).tag, "Seeds");

    int triangles = 0;
    // Only live renderers count towards the limit, which is why the object is activated first.
    for (const MeshRenderer* renderer : player.GetAllBelow<MeshRenderer>()) {
      if (renderer->IsLive()) triangles += renderer->GetMesh()->TriangleCount();
    }
    EXPECT_LE(triangles, kMostTriangles);
    return player;
  }

  /// Whether the part turns while the player moves.
  bool TurnsOnTheMove(Node& player, const std::string& part) {
    const Quat before = player.At(part).LocalRotation();
    player.At("Player").Require<Animator>().SetFlag("Walk", true);
    app.Wait(0.15s);  // Short of the first footprint, which needs the game.
    // Stopped again because the object stays in the app, and would otherwise walk on to its first
    // footprint while the next one is tested.
    player.At("Player").Require<Animator>().SetFlag("Walk", false);
    return player.At(part).LocalRotation() != before;
  }

  test::TestApp app;
};

TEST_F(PlayerPrefabs, EverySkinWalksAndDrivesTheCart) {
  for (const std::string skin : kSkins) {
    Node& walker = Check("-1_" + skin, "Harvester/Leaf/Cuts", "Player/Load/Pos");
    EXPECT_EQ(walker.At("Harvester/Effects").ChildCount(), 5);
    EXPECT_TRUE(TurnsOnTheMove(walker, "Player/LeftLeg"));
    Node& cart = Check("0_" + skin, "Player/che/Cuts", "Player/che/Seeds/Pos");
    EXPECT_TRUE(TurnsOnTheMove(cart, "Player/che/Wheels/RearRight/Tyre"));
  }
}

TEST_F(PlayerPrefabs, EveryVehicleHasEveryDriver) {
  for (const std::string name : {"1", "2", "3", "4"}) {
    Node& vehicle = Check(name, "che/Cuts", "che/Seeds/Pos");
    // The drivers are children named after their skins; the check wants each to exist, not to be
    // visible.
    for (const char* skin : kSkins) EXPECT_NE(vehicle.At("che/Peoples").Find(skin), nullptr) << name << skin;
    EXPECT_TRUE(TurnsOnTheMove(vehicle, "che/Wheels/RearRight/Tyre"));
  }
}

}  // namespace
}  // namespace game
