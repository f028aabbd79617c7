#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/cylinder_collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::Node;
using engine::Shape;
using engine::Vec3;

/// The deck with every wall of production standing, and the widest body on it. The game itself stays asleep. The sale
/// point, which answers nothing once production has started, is no pad on it.
class ProductionLayout : public testing::Test {
 protected:
  using Cell = std::pair<int, int>;
  static constexpr float kRadius = 0.2f;
  static constexpr float kCellSize = 0.05f;

  ProductionLayout() {
    app.LoadYaml(R"(
- {name: Assets, active: false, children: [{prefab: Home}, {prefab: Trigger}, {prefab: Cameras}]}
- {name: Wall, active: false, BoxCollider: {}}
- {name: Post, active: false, CylinderCollider: {}}
- {name: Body, CharacterController: {radius: 0.2, height: 0.35}}
)");
    app.At("Assets/Home/Scene/base1/Walls").SetParent(nullptr);
    const auto standUp = [this](const engine::Collider& collider, const char* solid) {
      const Shape shape = collider.WorldShape();
      Node& wall = engine::Instantiate(app.At(solid), nullptr);
      wall.SetLocalPosition(shape.center);
      wall.SetLocalScale(shape.halfSize * 2.0f);
      wall.SetActive(true);
    };
    for (const auto* collider : Area().GetAllBelow<engine::BoxCollider>()) standUp(*collider, "Wall");
    for (Node* root : {&Area(), &app.At("Assets/Trigger")}) {
      for (const auto* collider : root->GetAllBelow<engine::CylinderCollider>()) {
        if (!collider->IsTrigger()) {
          standUp(*collider, "Post");
        } else if (collider->GetNode().Parent()->name != "UnlockPads" && collider->GetNode().name != "RecycleStore") {
          pads.push_back(collider->WorldShape());
        }
      }
    }
    app.Step();
  }

  static Node& Area() { return test::TestApp::At("Assets/Home/MachineArea"); }
  static Vec3 Centre(Cell cell) { return Vec3(cell.first, 0, cell.second) * kCellSize; }
  static Cell CellAt(Vec3 place) { return {std::lround(place.x / kCellSize), std::lround(place.z / kCellSize)}; }
  static float Gap(Vec3 place, const Shape& pad) {
    return std::hypot(place.x - pad.center.x, place.z - pad.center.z) - pad.halfSize.x - kRadius;
  }
  bool OnAPad(Vec3 place) const {
    return std::ranges::any_of(pads, [place](const Shape& pad) { return Gap(place, pad) < 0; });
  }

  /// Everywhere aboard that the body gets to from the start without setting off a pad.
  std::set<Cell> FreeDeck() {
    Node& body = app.At("Body");
    std::vector<Cell> open{CellAt(app.At("Assets/Home/initPos").LocalPosition())};
    std::set<Cell> reached(open.begin(), open.end());
    while (!open.empty()) {
      const auto [x, z] = open.back();
      open.pop_back();
      for (const Cell& next : {Cell{x + 1, z}, Cell{x - 1, z}, Cell{x, z + 1}, Cell{x, z - 1}}) {
        if (next.second > 0 || reached.contains(next) || OnAPad(Centre(next))) continue;
        body.SetLocalPosition(Centre({x, z}));
        body.Require<engine::CharacterController>().Move(Centre(next) - Centre({x, z}));
        if (glm::distance(body.LocalPosition(), Centre(next)) > 0.001f) continue;
        reached.insert(next);
        open.push_back(next);
      }
    }
    return reached;
  }

  test::TestApp app;
  std::vector<Shape> pads;
};

TEST_F(ProductionLayout, EveryPadIsReachedWithoutCrossingAnother) {
  const std::set<Cell> deck = FreeDeck();
  ASSERT_GE(pads.size(), 14u);
  for (const Shape& pad : pads) {
    EXPECT_TRUE(std::ranges::any_of(deck, [&](Cell cell) { return Gap(Centre(cell), pad) < kCellSize; }))
        << pad.center.x << ", " << pad.center.z;
  }
}

TEST_F(ProductionLayout, TheWidestBodyGetsIntoNoGapBetweenTheSupplyPilesAtABeltsTop) {
  // Where a vehicle that drove in could neither go on nor turn, and came out only backwards.
  constexpr float kIntoTheGap = 0.1f;
  const std::set<Cell> deck = FreeDeck();
  for (const Node* belt : Area().At("Belts").Children()) {
    const Shape frame = belt->Require<engine::BoxCollider>().WorldShape();
    const Vec3 top = frame.center + Vec3(0, 0, frame.halfSize.z);
    float piles = -std::numeric_limits<float>::infinity();
    for (const Node* store : Area().At("Stores").Children()) {
      const Shape pallet = store->At("Pallet").Require<engine::BoxCollider>().WorldShape();
      if (std::abs(pallet.center.x - top.x) < 1 && std::abs(pallet.center.z - top.z) < 0.5f) {
        piles = std::max(piles, pallet.center.z + pallet.halfSize.z);
      }
    }
    ASSERT_GT(piles, top.z) << belt->name << " has supply piles on either side of its top";
    EXPECT_FALSE(std::ranges::any_of(deck, [&](Cell cell) {
      const Vec3 place = Centre(cell);
      return std::abs(place.x - top.x) < kCellSize && place.z < piles - kIntoTheGap && place.z > top.z;
    })) << belt->name;
  }
}

TEST_F(ProductionLayout, AnAreaThatAppearsLeavesItsBuyerOnOpenDeck) {
  const std::set<Cell> deck = FreeDeck();
  Node& body = app.At("Body");
  for (const std::string area : {"Area2", "Area3", "Area4", "Area5"}) {
    const Shape pad = Area().At("UnlockPads/" + area).Require<engine::CylinderCollider>().WorldShape();
    for (int degrees = 0; degrees < 360; degrees += 30) {
      const float angle = glm::radians(static_cast<float>(degrees));
      const Vec3 side = Vec3(std::sin(angle), 0, std::cos(angle)) * (pad.halfSize.x + kRadius);
      body.SetLocalPosition(Vec3(pad.center.x, 0, pad.center.z) + side);
      app.Step(2);
      const Vec3 place = body.LocalPosition();
      const auto isNear = [place](Cell cell) { return glm::distance(Centre(cell), place) < 2 * kCellSize; };
      EXPECT_TRUE(!OnAPad(place) && std::ranges::any_of(deck, isNear))
          << area << " from " << degrees << " degrees: " << place.x << ", " << place.z;
    }
  }
}

TEST_F(ProductionLayout, APadAnswersAWalkerAnywhereOnItsMarking) {
  // A marking that shows more than its trigger answers to makes the player step about on foot, wondering. Some take
  // the walker to stand where its middle is seen, which the camera's slant shows further up the deck, others where its
  // feet are: each pad answers both anywhere on its marking and a little beyond.
  constexpr float kBeyondTheRim = 0.01f;
  constexpr float kSamePlace = 0.1f;
  const auto bodies = app.At("Assets/Home/-1_-1").GetAllBelow<engine::CharacterController>();
  ASSERT_EQ(bodies.size(), 1u);
  const Shape body = bodies.front()->WorldShape();
  const float walker = body.halfSize.x;
  const Vec3 view = app.At("Assets/Cameras/AtHome").Rotation() * Vec3(0, 0, 1);
  const float seenFurther = body.halfSize.y * view.z / -view.y;
  // Every floor marking of the barge, wherever its trigger lives.
  const auto ring = Area().At("UnlockPads/Area2/Marking").Require<engine::MeshRenderer>().GetMesh();
  std::vector<engine::Bounds> markings;
  for (const auto* renderer : app.At("Assets").GetAllBelow<engine::MeshRenderer>()) {
    if (renderer->GetMesh() == ring) markings.push_back(renderer->Bounds());
  }
  int checked = 0;
  int byFeet = 0;
  for (Node* root : {&Area(), &app.At("Assets/Trigger")}) {
    for (const auto* trigger : root->GetAllBelow<engine::CylinderCollider>()) {
      const Node& pad = trigger->GetNode();
      // The sale point's own zone opens this one's panel, so it may stay small.
      if (pad.name == "Area1") continue;
      const Shape zone = trigger->WorldShape();
      const auto offMiddle = [&zone](const engine::Bounds& drawn, float further) {
        return std::hypot(drawn.Center().x - zone.center.x, drawn.Center().z - further - zone.center.z);
      };
      const auto marking = std::ranges::find_if(
          markings, [&](const engine::Bounds& drawn) { return offMiddle(drawn, seenFurther / 2) < kSamePlace; });
      if (marking == markings.end()) continue;
      const float rim = (marking->max.x - marking->min.x) / 2 + kBeyondTheRim;
      EXPECT_GE(zone.halfSize.x + walker, offMiddle(*marking, seenFurther) + rim) << pad.Path() << " by its middle";
      // The factory's stands between planters, out of reach of those who pass them, and answers only one who turns in.
      if (pad.name != "ProcessingPlantStore") {
        EXPECT_GE(zone.halfSize.x + walker, offMiddle(*marking, 0) + rim) << pad.Path() << " by its feet";
        ++byFeet;
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 20);
  EXPECT_EQ(byFeet, checked - 1);
}

TEST_F(ProductionLayout, AFullStoreHidesNoPadBehindItFromTheHomeView) {
  constexpr int kLayers = 5;
  constexpr float kCell = 0.09f;
  const Vec3 view = app.At("Assets/Cameras/AtHome").Rotation() * Vec3(0, 0, 1);
  // How far behind a thing the deck lies hidden, for each unit of its height.
  const float shadowPerHeight = std::hypot(view.x, view.z) / -view.y;
  int behind = 0;
  for (const Node* store : Area().At("Stores").Children()) {
    const Node& sortArea = store->At("SortArea");
    const engine::Bounds stack = sortArea.Require<engine::MeshRenderer>().Bounds();
    // The node is at the height of the lowest layer's centres.
    const float top = sortArea.Position().y + (kLayers - 0.5f) * kCell;
    const engine::Bounds pad = store->At("UpgradePad/Marking").Require<engine::MeshRenderer>().Bounds();
    if (pad.Center().z < stack.max.z || pad.max.x < stack.min.x || pad.min.x > stack.max.x) continue;
    ++behind;
    EXPECT_GE(pad.min.z, stack.max.z + top * shadowPerHeight) << store->name;
  }
  EXPECT_GE(behind, 4);
}

}  // namespace
}  // namespace game
