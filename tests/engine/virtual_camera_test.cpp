/*
 * Checks how the main camera follows the leading virtual camera: trailing a target, blending when
 * the lead changes and staying smooth when blends are interrupted. The fixture loads one scene and
 * runs a step, so each test begins with the camera already in place behind the player.
 */
#include "engine/render/virtual_camera.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "support/test_app.h"

namespace engine {
namespace {

class VirtualCameraTest : public testing::Test {
 protected:
  VirtualCameraTest() {
    app.LoadYaml(R"(
      - {name: Main, Camera: {}}
      - {name: Player, position: [50, 0, 0]}
      - {name: Chase, rotation: [55, 0, 0], VirtualCamera: {follow: /Player, offset: [0, 5, -3], damping: 0.2}}
      - {name: Fixed, active: false, position: [54, 2, 0], rotation: [20, 0, 0], VirtualCamera: {fieldOfView: 30}}
      - {name: Spare, VirtualCamera: {priority: -1}})");
    app.Step();
  }

  static Vec3 Eye() { return Camera::Main()->GetNode().Position(); }

  test::TestApp app;
};

TEST_F(VirtualCameraTest, TrailsItsTargetButCutsAtTheStartAndAfterAFarJump) {
  EXPECT_EQ(Eye(), Vec3(50, 5, -3));
  app.At("Player").SetPosition({51, 0, 0});
  app.Wait(0.2s);
  // Damping is exponential: after 0.2 seconds, the damping time, 1 - 1/e = 0.63 of the one unit is
  // made up.
  EXPECT_NEAR(Eye().x, 50.63f, 0.01f);

  app.At("Player").SetPosition({61, 0, 0});
  app.Step();
  EXPECT_EQ(Eye(), Vec3(61, 5, -3));

  Destroy(app.At("Player"));
  app.Wait(1s);
  EXPECT_EQ(Eye(), Vec3(61, 5, -3));
}

TEST_F(VirtualCameraTest, TheNewestOfTheHighestPriorityTakesOver) {
  app.At("Fixed").SetActive(true);
  app.Wait(0.3s);
  EXPECT_NEAR(Camera::Main()->fieldOfView, 35, 0.01f);
  app.Wait(0.4s);
  EXPECT_EQ(Eye(), Vec3(54, 2, 0));
  EXPECT_NEAR(app.At("Main").LocalEuler().x, 20, 0.01f);

  DestroyNow(app.At("Fixed"));
  app.Wait(0.3s);
  // Halfway through the blend, between 54 and 50.
  EXPECT_NEAR(Eye().x, 52, 0.01f);
}

TEST_F(VirtualCameraTest, InterruptedBlendsNeverJolt) {
  Vec3 velocity;
  for (int step = 0; step < 150; ++step) {
    // The switches come at steps 0, 15 and so on to 75, and from the second on they fall into a
    // running blend; the 75 steps after the last let it settle.
    if (step % 15 == 0 && step < 90) app.At("Fixed").SetActive(step % 30 == 0);
    const Vec3 before = Eye();
    app.Step();
    ASSERT_LT(glm::distance(Eye() - before, velocity), 0.04f) << step;
    velocity = Eye() - before;
  }
  EXPECT_EQ(Eye(), Vec3(50, 5, -3));
}

}  // namespace
}  // namespace engine
