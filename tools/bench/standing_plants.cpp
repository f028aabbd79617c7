/*
 * Times the same small body swaying on a bare barge and then beside thousands of standing plants,
 * and reports the second median step divided by the first, so 1 means that the plants cost
 * nothing.
 */
#include "bench/figures.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace bench {

void MeasureStandingPlants() {
  constexpr int kSide = 140;
  // The rows span 139 * 0.12 = 16.68, inside the fence, and start at z = 0, while the blade
  // reaches only to -0.5 + 0.2 = -0.3 and so touches no plant.
  constexpr float kSpacing = 0.12f;
  test::TestApp app;
  app.LoadYaml(R"([{name: Barge, position: [1000, 0, 0], children: [
    {name: Plant, active: false, SphereCollider: {radius: 0.03, trigger: true}},
    {name: Shore, Fence: {closed: true, points: [[-1, -1], [20, -1], [20, 20], [-1, 20]]}},
    {name: Body, position: [6, 0, -0.5], CharacterController: {radius: 0.1}, children: [
      {name: Blade, CylinderCollider: {radius: 0.2, trigger: true}}]}]}])");
  auto& body = test::TestApp::At("Barge/Body").Require<engine::CharacterController>();
  int steps = 0;
  const auto step = [&] {
    body.Move({steps++ % 2 == 0 ? 0.01f : -0.01f, 0, 0});
    app.Step();
  };
  const double bare = MedianMilliseconds(2000, step, [] {});
  engine::Node& plant = test::TestApp::At("Barge/Plant");
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      engine::Node& copy = engine::Instantiate(plant, &test::TestApp::At("Barge"));
      copy.SetLocalPosition(engine::Vec3(column, 0, row) * kSpacing);
      copy.SetActive(true);
    }
  }
  // Takes the first step with the new plants untimed, which keeps its cost out of the median.
  app.Step();
  Report("standing_plants_step_ratio", MedianMilliseconds(2000, step, [] {}) / bare);
}

}  // namespace bench
