#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::Vec3;
using test::TestApp;

TEST(HomeLayout, TheWidestBodyReachesEveryZoneAndStaysAboard) {
  TestApp app;
  app.LoadYaml(R"(
- {name: Assets, active: false, children: [{prefab: Home}, {prefab: Trigger}]}
- {name: Body, CharacterController: {radius: 0.2, height: 0.35}}
)");
  // Only the walls come to life, so that the layout is tested without the game.
  TestApp::At("Assets/Home/Scene/base1/Walls").SetParent(nullptr);
  app.Step();
  engine::Node& body = TestApp::At("Body");
  const auto drive = [&body](std::initializer_list<Vec3> way) {
    body.SetLocalPosition(TestApp::At("Assets/Home/initPos").LocalPosition());
    for (const Vec3& goal : way) {
      for (int i = 0; i < 300; ++i) {
        body.Require<engine::CharacterController>().Move(engine::Normalized(goal - body.LocalPosition()) * 0.03f);
      }
    }
    return body.LocalPosition();
  };

  for (const std::string name : {"EnterOrLeaveTriger", "RecycleStore", "NextLevelStore", "BugStore", "PropertyStore",
                                 "ProcessingPlantStore", "HandBookStore", "PetrolStation"}) {
    // Its middle, where it answers, which is not always where the zone itself lies.
    const Vec3 middle = TestApp::At("Assets/Trigger/" + name).Require<engine::Collider>().WorldShape().center;
    const Vec3 zone{middle.x, 0, middle.z};
    EXPECT_LT(glm::distance(drive({{0, 0, zone.z}, zone}), zone), 0.05f) << name;
  }
  EXPECT_LT(drive({{20, 0, -1.55f}}).x, 4.5f);
  EXPECT_GT(drive({{0, 0, -6}, {-20, 0, -6}}).x, -3);
  EXPECT_GT(drive({{0, 0, -20}}).z, -7);
}

}  // namespace
}  // namespace game
