/*
 * Opens the development scenes one by one and runs a matching check on each. The checks are plain
 * functions over a TestApp, named in a table beside their scenes; they drive the app with keys,
 * touches and waiting, then look at nodes, texts and the log. Every scene gets a new app, so no
 * state passes from one to the next. The loop around them checks what the scenes have in common:
 * an interface without flaws and a save folder left alone.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "backend/user_manager.h"
#include "devtools/demos/grass_patch.h"
#include "devtools/samples/sample_data.h"
#include "devtools/trials/editor_scripts.h"
#include "devtools/trials/optimize_controller.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/design_space.h"
#include "engine/ui/ui_rect.h"
#include "field/plants/tree_controller.h"
#include "field/world/game_manager.h"
#include "support/interface_flaws.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::Key;
using engine::Node;
using engine::Slot;
using engine::Vec2;
using engine::Vec3;

using test::TestApp;

std::vector<Node*> TopNodes() { return Slot<engine::Scene>().Root().Children(); }

// One tuft leaning by more than 0.7 is enough, so the answer is false only when all of them stand
// again.
bool IsGrassFlatAnywhere() {
  return std::ranges::any_of(engine::FindComponent<GrassPatch>()->Tufts(),
                             [](const GrassTuft& tuft) { return glm::length(tuft.lean) > 0.7f; });
}

// Clamping a position to the box gives the nearest point inside it, so a distance near zero means
// that the item is in the box. Before the key is pressed fewer than 5 items are; afterwards all
// 250 must be.
void ItemLayout(TestApp& app) {
  const auto countInBox = [&] {
    const engine::Bounds box = app.At("Box").Require<engine::MeshRenderer>().Bounds();
    return std::ranges::count_if(app.At("Items").Children(), [&box](const Node* item) {
      return glm::distance(item->Position(), glm::clamp(item->Position(), box.min, box.max)) < 0.001f;
    });
  };
  EXPECT_LT(countInBox(), 5);
  app.HoldKey(Key::S);
  EXPECT_EQ(countInBox(), 250);
}

void MapBuilder(TestApp& app) {
  EXPECT_FALSE(app.At("Map/Islands/island01").IsActive());
  const auto trees = app.At("Map/Islands/island03").GetAllBelow<TreeController>();
  ASSERT_GT(trees.size(), 1000U);
  const auto log = app.host.TakeLog(engine::LogLevel::Info);
  // The total in the log has to equal the number of trees found in the scene, so the line is built
  // from that number and looked up whole.
  const auto total = std::ranges::find(log, fmt::format("<color=red>总共生成大麻数{}</color>", trees.size()));
  ASSERT_NE(total, log.end());
  // Each colour follows in the order it was first met, from the bottom row up: green first.
  ASSERT_NE(total + 1, log.end());
  EXPECT_TRUE(total[1].starts_with("1颜色大麻有")) << total[1];
  // The rows count from the bottom, where the bridge and the easiest colour are.
  const Node& first = trees.front()->GetNode();
  EXPECT_EQ(first.At("Tree/Leaf").Require<engine::MeshRenderer>().GetMaterial()->tint.ToHex(), "28a60c");
  EXPECT_LT(glm::distance(first.Position(), Vec3(0, 0, 0.9f)), 1);

  // A density of zero must end as one logged exception that names the field, without escaping from
  // LoadYaml.
  app.LoadYaml("- {name: Broken, EditorScripts: {treeDensity: 0}}");
  const auto errors = app.host.TakeLog(engine::LogLevel::Exception);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("treeDensity"), std::string::npos);
}

// Compares the lists of active plants two seconds apart. They must differ while the game runs and
// stay the same once its state is NONE.
void Culling(TestApp& app) {
  const auto activePlants = [&] {
    auto trees = app.At("Map/Islands").GetAllBelow<TreeController>();
    std::erase_if(trees, [](TreeController* tree) { return !tree->GetNode().IsActive(); });
    return trees;
  };
  const auto before = activePlants();
  app.Wait(2s);
  const auto after = activePlants();
  EXPECT_NE(after, before);
  ASSERT_FALSE(after.empty());
  for (TreeController* tree : after) {
    // The screen spans 0 to 1 across, so a tolerance of 0.72 around 0.5 allows plants from -0.22
    // to 1.22, a margin on both sides.
    ASSERT_NEAR(engine::Camera::Main()->WorldToViewport(tree->GetNode().Position()).x, 0.5f, 0.72f);
  }
  GameManager::Instance().SetGameState(GameState::NONE);
  app.Wait(2s);
  EXPECT_EQ(activePlants(), after);
}

void Stress(TestApp& app) {
  EXPECT_NE(engine::FindNode("9999"), nullptr);
  EXPECT_EQ(app.TextAt("FrameRate"), "FPS:0.00");
  // With game time stopped the counter must still work, so it cannot depend on scaled time.
  Slot<engine::Clock>().timeScale = 0;
  // Each picture is followed by 2 steps, and 60 steps make a second: 30 pictures in that second
  // read as 30.00.
  for (int picture = 0; picture < 30; ++picture) {
    Slot<engine::Clock>().CountPicture();
    app.Step(2);
  }
  EXPECT_EQ(app.TextAt("FrameRate"), "FPS:30.00");
}

// Exactly one arrow in the cycle of six is hidden per turn. Eight turns go past the end of the
// cycle: the hidden one is 0 to 5, then 0 and 1 again.
void Chase(TestApp& app) {
  for (int turn = 0; turn < 8; ++turn, app.Wait(50ms)) {
    for (const Node* arrow : app.At("Arrows").Children()) {
      ASSERT_EQ(arrow->IsActive(), arrow->SiblingIndex() != turn % 6) << turn;
    }
  }
}

void BallThrow(TestApp& app) {
  app.Tap(Vec2(100, 100));
  // The Ref turns false when its node is destroyed, which the end of this check relies on; a plain
  // pointer would dangle there.
  const engine::Ref ball = &engine::FindComponent<GrassBender>()->GetNode();
  app.Wait(2s);
  EXPECT_GT(ball->Position().z, 0);
  // After 2 s the ball must lie near the ground with grass bent under it. By 7 s it must be gone
  // and the grass upright again.
  EXPECT_NEAR(ball->Position().y, 0.14f, 0.02f);
  EXPECT_TRUE(IsGrassFlatAnywhere());
  app.Wait(5s);
  EXPECT_FALSE(ball);
  EXPECT_FALSE(IsGrassFlatAnywhere());
}

// The fourth throw has to take Ball0 again, back at the barrel and with its radius restored. The
// top nodes are counted before the first throw, so an extra ball made along the way would show at
// the end.
void PoolingThrow(TestApp& app) {
  const size_t nodes = TopNodes().size();
  for (const char* name : {"Ball0", "Ball1", "Ball2", "Ball0"}) {
    app.HoldKey(Key::LeftControl);
    EXPECT_LT(glm::distance(app.At(name).Position(), app.At("Cannon/Barrel").Position()), 0.01f) << name;
    EXPECT_EQ(app.At(name).Require<GrassBender>().radius, 0.5f);
    app.Wait(1s);
    EXPECT_GT(app.At(name).Position().z, -0.5f) << name;
  }
  EXPECT_EQ(TopNodes().size(), nodes);
}

void Character(TestApp& app) {
  const Node& walker = app.At("Demo/Walker");
  app.HoldKey(Key::D, 500ms);
  const float walked = walker.Position().x;
  EXPECT_NEAR(walked, 0.67f, 0.03f);
  EXPECT_GT(walker.Forward().x, 0.99f);
  EXPECT_EQ(walker.Require<engine::Animator>().State(), "Forward");

  // The shift key is never released here, so it holds for the run to the left: 0.5 s at 1.5 times
  // the walking pace covers about 1.0 instead of 0.67.
  Slot<engine::Keyboard>().Press(Key::LeftShift);
  app.HoldKey(Key::Left, 500ms);
  EXPECT_NEAR(walked - walker.Position().x, 1.5f * walked, 0.01f);

  app.HoldKey(Key::Space, 200ms);
  EXPECT_GT(walker.Position().y, 0.3f);
  app.Wait(1s);
  // The landing is compared exactly: the walker has to be set on the ground, not merely come close
  // to it.
  EXPECT_EQ(walker.Position().y, 0);
  EXPECT_EQ(walker.Require<engine::Animator>().State(), "Idle");
}

void MobileInput(TestApp& app) {
  const auto push = [&app](std::string_view stick, Vec2 offset) {
    // The stick's middle is found in design units and converted to screen units, because touches
    // are given in those.
    const Vec2 middle = engine::WorldRectOf(app.At(stick)).Center();
    app.Press(engine::DesignToScreen(middle));
    app.MoveTo(engine::DesignToScreen(middle + offset));
    app.Wait(1s);
    app.Release();
    app.Wait(1s);
  };
  // A quarter turn of the camera makes "away from it" the world's +x.
  push("Sticks/Right", {200, 0});
  push("Sticks/Left", {0, 200});
  EXPECT_LT(glm::distance(app.At("Demo/Walker").Position(), Vec3(1.3f, 0, -0.6f)), 0.1f);
}

void Tables(TestApp& app) {
  // Quotes, a colon and a decimal price within one record must all survive the reading of the
  // table.
  EXPECT_NE(app.TextAt("Screen/Sheet/Vehicles").find("\"Big\" Mower: wide blade ($4900.50)"), std::string::npos);
  EXPECT_EQ(app.TextAt("Screen/Sheet/Constants"), "Harvester, 120 hit points\n1, 2, 3 | 0.5, 1.25 | leaf, bag, box");
  EXPECT_TRUE(app.TextAt("Screen/Sheet/Words").ends_with("Boat / 船 / Лодка / 小船 / Bateau / 배"));
  const Node& second = app.At("Screen/Sheet/Ranking").Child(1);
  EXPECT_EQ(second.At("Wins").ChildCount(), 2);
  EXPECT_EQ(app.TextAt("Screen/Sheet/Ranking/Row/Wins"), "Lagoon");
}

void Reward(TestApp& app) {
  // The panel reaches this text in its own time, so the check waits for the text instead of a
  // fixed span.
  app.WaitUntil([&] { return app.TextAt("Screen/Panel/Claim") == "+250"; });
  app.At("Screen/Panel").Send("ShowAd");
  app.Wait(2s);
  EXPECT_EQ(UserManager::GetCoin(), 250);
  app.WaitUntil([&] { return app.At("Screen/Panel/Continue").IsActive(); });
  app.Tap("Screen/Panel/Continue");
  app.Wait(2s);
  EXPECT_EQ(app.TextAt("Screen/Wallet"), "300");
}

TEST(DevScenes, EachOneOpensAndDoesWhatItShows) {
  const std::map<std::string, void (*)(TestApp&)> checks{
      {"DevMapBuilder", MapBuilder}, {"DevCulling", Culling},         {"DevStress", Stress},
      {"DevChase", Chase},           {"DevBallThrow", BallThrow},     {"DevPoolingThrow", PoolingThrow},
      {"DevCharacter", Character},   {"DevMobileInput", MobileInput}, {"DevTables", Tables},
      {"DevReward", Reward},         {"DevItemLayout", ItemLayout},
  };
  for (const auto& [scene, check] : checks) {
    SCOPED_TRACE(scene);
    TestApp app;
    // The folder must hold as many scenes as the table has checks, so a scene added without a
    // check fails here.
    ASSERT_EQ(Slot<engine::Assets>().InFolder<engine::SceneFile>("scenes/dev/").size(), checks.size());
    engine::LoadScene(scene);
    app.Step();
    EXPECT_EQ(test::InterfaceFlaws(), std::vector<std::string>());
    // A failed ASSERT inside a check returns from that check alone; the loop goes on to the next
    // scene.
    check(app);
    // Quitting comes before the look at the save folder, so that whatever is written on the way
    // out counts too.
    app.Quit();
    // Only the coin wallet may be written; the player's progress is out of bounds.
    EXPECT_EQ(std::filesystem::is_empty(app.host.saveFolder), scene != "DevReward");
  }
}

}  // namespace
}  // namespace game
