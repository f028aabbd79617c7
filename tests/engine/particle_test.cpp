/*
 * Plays particle emitters in a test app, steps time forward and looks at where the particles are
 * and what colour they have. The emitter under test is a child of a plain one, and the tests play,
 * stop, move and switch off the parent, so each also checks that the child follows.
 */
#include <gmock/gmock.h>

#include "engine/render/particle_emitter.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;

/// What a frame would show of an emitter.
struct Shown final : MeshSink {
  // Gathers everything at once, so it is a snapshot: later steps don't change it.
  explicit Shown(const MeshSource& source) { source.Submit(*this); }

  void Add(const Asset<Mesh>&, const Material*, const Mat4& world, Color color, SightRole) override {
    // The fourth column of the matrix is the translation. Both lists grow together, so one index
    // means the same particle in each.
    positions.emplace_back(world[3]);
    colors.push_back(color);
  }

  std::vector<Vec3> positions;
  std::vector<Color> colors;
};

class ParticleTest : public testing::Test {
 protected:
  // Puts the given fields into the child, but returns the parent.
  ParticleEmitter& Load(const std::string& fields) {
    app.LoadYaml(
        "- {name: Effect, ParticleEmitter: {}, children: [{name: Bits, ParticleEmitter: {mesh: ParticleLeaf, " +
        fields + "}}]}");
    return TestApp::At("Effect").Require<ParticleEmitter>();
  }
  static ParticleEmitter& Bits() { return TestApp::At("Effect/Bits").Require<ParticleEmitter>(); }

  TestApp app;
};

TEST_F(ParticleTest, APooledBurstFliesOnceFromWhereItIsPutInTheColourItIsGiven) {
  ParticleEmitter& effect = Load("burst: 3, angle: 0, speed: 2, gravity: 4");
  // A copy of the shared generator. If both give the same next number at the end, the effect drew
  // none from it.
  Random untouched = Slot<Random>();
  const auto material = std::make_shared<Material>();
  material->tint = {1, 0, 0};
  effect.Play();
  // Place and material are set after Play but before the step, and the burst must still use them.
  effect.GetNode().SetPosition({5, 0, 0});
  Bits().SetMaterial(material);
  app.Step();
  EXPECT_FALSE(Bits().IsEmitting());
  effect.GetNode().SetPosition({9, 0, 0});
  app.Step(30);

  const Shown shown(Bits());
  ASSERT_EQ(shown.positions.size(), 3);
  // 30 steps are half a second: 2 * 0.5 - 4 * 0.5² / 2 = 0.5 up. The x stays 5 although the effect
  // has since moved to 9.
  EXPECT_LT(glm::distance(shown.positions[2], {5, 0.5f, 0}), 1e-4);
  EXPECT_EQ(shown.colors[2], material->tint);
  EXPECT_EQ(Slot<Random>().Next(), untouched.Next());

  effect.GetNode().SetActive(false);
  effect.GetNode().SetActive(true);
  EXPECT_EQ(Bits().ParticleCount(), 0);
}

TEST_F(ParticleTest, StopReachesChildrenAndLetsParticlesLiveOut) {
  ParticleEmitter& effect = Load("rate: 30, lifetime: 2, playOnEnable: false");
  app.Wait(1s);
  effect.Play();
  app.Wait(1s);
  effect.Stop();
  app.Wait(0.5s);
  // One second at 30 a second. The wait before Play adds none, Stop ends the flow, and after 1.5
  // seconds none has reached its lifetime of 2.
  EXPECT_EQ(Bits().ParticleCount(), 30);
  app.Wait(2s);
  EXPECT_TRUE(Shown(Bits()).positions.empty());
}

TEST_F(ParticleTest, ATrailIsEvenlySpacedAndSkipsJumps) {
  Node& node = Load("perDistance: 4").GetNode();
  // Four per unit means one each 0.25. The 0.1 of the first move counts towards the next particle,
  // standing still adds none, and the leap to 40 leaves no trail.
  for (const float x : {0.0f, 0.1f, 0.8f, 0.8f, 40.0f}) {
    node.SetPosition({x, 0, 0});
    app.Step();
  }
  const Shown shown(Bits());
  ASSERT_EQ(shown.positions.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(shown.positions[i].x, 0.25 * (i + 1), 1e-5);
}

}  // namespace
}  // namespace engine
