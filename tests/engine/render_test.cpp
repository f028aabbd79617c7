#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/silhouette.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_app.h"

namespace engine {
namespace {

constexpr int kBoxTriangles = 12;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

/// A camera that looks down at the origin from the front, and a white box to put there.
class Render : public testing::Test, public test::TestApp {
 protected:
  Render() {
    host.screen = {{180, 320}};
    WriteAsset("Block.model.yaml", "{box: 1, tinted: true}");
    LoadYaml(R"(
- {name: CameraUI, Camera: {drawsWorld: false}}
- {name: Camera, position: [0, 6, -6], rotation: [45, 0, 0], Camera: {background: 000000}}
- {name: Block, active: false, MeshRenderer: {mesh: Block}}
)");
    empty_ = Draw();
  }

  static MeshRenderer& AddBlock(Vec3 position, Node* parent = nullptr) {
    Node& block = Instantiate(At("Block"), parent);
    block.SetLocalPosition(position);
    block.SetActive(true);
    return block.Require<MeshRenderer>();
  }

  static Vec3 ColorAt(const Bitmap& picture, Vec3 point) {
    const glm::ivec2 spot = Camera::Main()->WorldToScreen(point);
    return picture.RowFromBottom(spot.y)[spot.x].ToColor().ToVec4();
  }

  int BlocksDrawn() { return (Draw().triangles - empty_.triangles) / kBoxTriangles; }
  int CallsMade() { return Draw().drawCalls - empty_.drawCalls; }

 private:
  DrawCounts empty_;
};

TEST_F(Render, EqualMeshesAreOneCallWhateverTheirTint) {
  for (int i = 0; i < 13; ++i) {
    Material& material = AddBlock({0, 0, i * 0.1f}).OwnMaterial();
    material.tint = {i / 13.0f, 1, 1};
    material.grey = i % 2;
  }
  EXPECT_EQ(BlocksDrawn(), 13);
  EXPECT_EQ(CallsMade(), 1);

  AddBlock({}).OwnMaterial().tint.a = 0.5f;
  EXPECT_EQ(CallsMade(), 2);
}

TEST_F(Render, OnlyWhatIsInViewIsDrawnHoweverItGotThere) {
  Node& carrier = CreateNode("Carrier");
  MeshRenderer& carried = AddBlock({50, 0, 0}, &carrier);
  MeshRenderer& aside = AddBlock({8, 0, 0});
  Node& behind = AddBlock({0, 12, -12}).GetNode();
  EXPECT_EQ(BlocksDrawn(), 0);

  // Once while it is known to move, and once after it has come to rest.
  for (const int framesAway : {1, 40}) {
    carrier.SetPosition({-50, 0, 0});
    EXPECT_EQ(BlocksDrawn(), 1);
    carrier.SetPosition({});
    for (int frame = 0; frame < framesAway; ++frame) EXPECT_EQ(BlocksDrawn(), 0);
  }
  DestroyNow(behind);
  carried.GetNode().SetPosition({});
  WriteAsset("Beam.model.yaml", "{box: [16, 1, 1]}");
  aside.SetMesh(Slot<Assets>().Get<Mesh>("Beam"));
  EXPECT_EQ(BlocksDrawn(), 2);

  carrier.SetActive(false);
  aside.SetVisible(false);
  EXPECT_EQ(BlocksDrawn(), 0);
}

TEST_F(Render, TheThreeSidesOfABoxDifferAlsoInAMirrorImage) {
  Node& block = AddBlock({}).GetNode();
  block.SetLocalEuler({0, 45, 0});
  const Bitmap picture = Picture();
  const Vec3 top = ColorAt(picture, {0, 0.5f, 0});
  const Vec3 sunny = ColorAt(picture, {-0.35f, 0, -0.35f});
  const Vec3 shady = ColorAt(picture, {0.35f, 0, -0.35f});
  EXPECT_GT(top.g, sunny.g + 0.04f);
  EXPECT_GT(sunny.g, shady.g + 0.1f);
  EXPECT_GT(shady.b, shady.r);

  block.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt(Picture(), {-0.35f, 0, -0.35f}), IsNear(sunny));
}

TEST_F(Render, MaterialsTintGreyAndBlend) {
  Material& material = AddBlock({}).OwnMaterial();
  material.shading = Shading::Unlit;
  material.tint = {1, 0, 0};
  EXPECT_THAT(ColorAt(Picture(), {}), IsNear(Vec3(1, 0, 0)));
  material.tint.a = 0.4f;
  EXPECT_THAT(ColorAt(Picture(), {}), IsNear(Vec3(0.4f, 0, 0)));
  material.grey = 1;
  const Vec3 grey = ColorAt(Picture(), {});
  EXPECT_NEAR(grey.r, grey.g, 0.02f);
}

TEST_F(Render, BothWaysOfSmoothingBlendAnEdgeAndKeepTheRest) {
  MeshRenderer& block = AddBlock({});
  block.OwnMaterial().shading = Shading::Unlit;
  block.GetNode().SetLocalEuler({0, 30, 0});
  for (const Smoothing smoothing : ValuesOf<Smoothing>()) {
    Renderer(smoothing).Draw();
    const Bitmap picture = Renderer::ReadPixels();
    EXPECT_THAT(ColorAt(picture, {}), IsNear(Vec3(1)));
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; }), 50);
  }
}

TEST_F(Render, ThePictureIsTheSameThousandsOfUnitsAway) {
  LoadYaml("[{name: Sea, Sea: {material: Sea}}]");
  Node& block = AddBlock({}).GetNode();
  const Bitmap atHome = Picture();
  for (Node* node : {&block, &At("Camera")}) node->SetPosition(node->Position() + Vec3(8192, 0, 0));
  EXPECT_TRUE(Picture() == atHome);
}

TEST_F(Render, ACaptureWaitsForTheNextFrameThatIsDrawn) {
  AddBlock({0, 0, 1});
  const Task<Bitmap> capture = CaptureNextFrame();
  Step(3);
  EXPECT_FALSE(capture.IsDone());
  const Bitmap picture = Picture();
  EXPECT_TRUE(capture.Result() == picture);
}

TEST_F(Render, EveryWindowShowsAtLeastWhatAPortraitOneDoes) {
  const Camera& camera = *Camera::Main();
  const Vec2 portrait = camera.HalfExtent();
  host.screen = {{400, 1000}};
  EXPECT_FLOAT_EQ(camera.HalfExtent().x, portrait.x);
  EXPECT_GT(camera.HalfExtent().y, portrait.y);
  host.screen = {{1000, 400}};
  EXPECT_GT(camera.HalfExtent().x, portrait.x);
  EXPECT_FLOAT_EQ(camera.HalfExtent().y, portrait.y);
}

/// A model of two blocks, of which the front one hides the back one, and a load in front of them.
std::string Model(std::string_view name, float x, std::string_view silhouette) {
  return fmt::format(R"(
- name: {}
  position: [{}, 0, 2]
  {}
  children:
    - {{name: Back, position: [0, 0, 0.6], MeshRenderer: {{mesh: Block}}}}
    - {{name: Front, MeshRenderer: {{mesh: Block}}}}
    - {{name: Load, children: [{{position: [0, 0.2, -0.9], scale: 0.5, MeshRenderer: {{mesh: Block}}}}]}}
)",
                     name, x, silhouette);
}

TEST_F(Render, AModelInSightShowsThroughWhatHidesItAndItsLoadButNotThroughItself) {
  // The model stands behind a wall, and its twin, which is not in sight, beside it in the open.
  constexpr float kApart = 1.6f;
  LoadYaml("- {name: Wall, position: [0, 0, 0.8], scale: [2, 5, 0.2], MeshRenderer: {mesh: Block}}" +
           Model("Model", 0, "Silhouette: {color: ff000080, load: Load}") + Model("Twin", kApart, ""));
  const Vec3 onTheWall{0, 1.8f, 0.7f};
  const Bitmap seen = Picture();
  At("Model").SetActive(false);
  const Bitmap unseen = Picture();
  EXPECT_GT(glm::distance(ColorAt(seen, onTheWall), ColorAt(unseen, onTheWall)), 0.1f);

  At("Model").SetActive(true);
  At("Wall").SetActive(false);
  const Bitmap open = Picture();
  const auto looksLikeTwin = [&](Vec3 point) {
    return glm::distance(ColorAt(open, point), ColorAt(open, point + Vec3(kApart, 0, 0))) < 0.02f;
  };
  EXPECT_TRUE(looksLikeTwin({0.38f, -0.3f, 1.5f})) << "The front block hides the back one.";
  EXPECT_FALSE(looksLikeTwin({0, 0.2f, 0.85f})) << "The front block shows through the load.";
}

TEST_F(Render, UnderItsLoadAModelShowsItsShapeWithAnOutlineButNotItsBed) {
  // A cab stands on a bed behind a dark load that hides it.
  host.screen = {{540, 960}};
  LoadYaml(R"(
- name: Model
  Silhouette: {color: 3b7de0a6, load: Load}
  children:
    - {name: Bed, position: [0, 0.05, 0], scale: [1, 0.1, 1.2], MeshRenderer: {mesh: Block}}
    - {name: Cab, position: [0, 0.3, 0.3], scale: 0.4, MeshRenderer: {mesh: Block}}
    - name: Load
      position: [0, 0.1, 0]
      children:
        - {position: [0, 0.75, -0.3], scale: [0.8, 1.5, 0.3], MeshRenderer: {mesh: Block, material: {tint: 303030}}}
)");
  const Bitmap seen = Picture();
  for (const char* part : {"Model/Bed", "Model/Cab"}) At(part).Require<MeshRenderer>().SetVisible(false);
  const Bitmap unseen = Picture();
  const auto shows = [&](Vec3 point) { return glm::distance(ColorAt(seen, point), ColorAt(unseen, point)) > 0.1f; };
  EXPECT_TRUE(shows({0, 1.25f, -0.45f})) << "The cab's top, which looks up, shows through the load.";
  EXPECT_FALSE(shows({0.35f, 0.3f, -0.45f})) << "The bed's floor under the load does not.";

  // Where the load is much lighter than without the model: a line at least a pixel wide round the cab, which is some
  // 300 pixels round.
  constexpr float kLighter = 0.4f;
  int outline = 0;
  for (size_t i = 0; i < seen.Pixels().size(); ++i) {
    const Vec3 load = unseen.Pixels()[i].ToColor().ToVec4();
    const Vec3 change = Vec3(seen.Pixels()[i].ToColor().ToVec4()) - load;
    outline += load != Vec3(0) && change.r + change.g + change.b > 3 * kLighter ? 1 : 0;
  }
  EXPECT_GT(outline, 250);
}

/// White letters on a sign that leans back to face the camera.
constexpr std::string_view kSign = R"(
- name: Sign
  position: [0, 1, 0]
  rotation: [45, 0, 0]
  scale: 0.012
  Canvas: {space: World}
  UiRect: {size: [200, 120]}
  Text: {text: "HI", size: 120, color: ffffff}
)";

TEST_F(Render, TextInTheWorldStaysOverAModelThatStandsBehindIt) {
  LoadYaml(std::string(kSign) + R"(
- name: Model
  position: [0, 0, 0.6]
  Silhouette: {}
  children:
    - {name: Pole, position: [0, 0.9, -0.7], scale: [0.3, 0.3, 2], MeshRenderer: {mesh: Block, material: {tint: 2050a0}}}
)");
  MeshRenderer& pole = At("Model/Pole").Require<MeshRenderer>();
  // The edges of what crosses a letter are smoothed into it a little, which is not hiding it.
  const auto letters = [&](const Bitmap& sign, const Bitmap& picture) {
    int hidden = 0;
    for (size_t i = 0; i < sign.Pixels().size(); ++i) {
      const Vec4 letter = sign.Pixels()[i].ToColor().ToVec4();
      hidden += letter.b > 0.98f && picture.Pixels()[i].ToColor().b < 0.8f ? 1 : 0;
    }
    return hidden;
  };
  const auto lettersHidden = [&] {
    pole.SetVisible(false);
    const Bitmap sign = Picture();
    pole.SetVisible(true);
    return letters(sign, Picture());
  };
  // The pole reaches through the sign from where the model stands, behind it.
  EXPECT_EQ(lettersHidden(), 0);
  At("Model").SetPosition({0, 0.85f, -0.25f});
  EXPECT_GT(lettersHidden(), 20) << "The model stands in front.";
}

TEST_F(Render, TextInTheWorldIsHiddenByTheLoadOfAModelThatStandsInFrontOfIt) {
  // The sign leans back to face the camera, and the model stands on the ground just before its foot, low enough to be
  // on the far side of the sign's plane, while its tall load rises in front of the letters.
  LoadYaml(std::string(kSign) + R"(
- name: Model
  position: [0, 0, -0.5]
  Silhouette: {load: Load}
  children:
    - {name: Body, position: [0, 0.4, 0], scale: [0.4, 0.8, 0.4], MeshRenderer: {mesh: Block}}
    - name: Load
      children: [{position: [0, 1.4, 0], scale: [0.5, 2, 0.3], MeshRenderer: {mesh: Block, material: {tint: 2050a0}}}]
)");
  const Vec3 letter{0, 1, 0};
  const Bitmap loaded = Picture();
  At("Model/Load").SetActive(false);
  const Vec3 sign = ColorAt(Picture(), letter);
  ASSERT_GT(sign.b, 0.98f) << "A letter is there.";
  EXPECT_LT(ColorAt(loaded, letter).b, 0.8f) << "The load hides the letter.";
}

TEST_F(Render, ASilhouetteKeepsOffTheLettersInTheWorldThatStandInFrontOfIt) {
  // The sign's letters lie on a dark board, and a model in sight stands behind the board's right side, hidden by it.
  LoadYaml(std::string(kSign) + R"(
- {name: Board, position: [0, 0.97, 0.03], rotation: [45, 0, 0], scale: [2.6, 1.6, 0.05], MeshRenderer: {mesh: Block, material: {tint: 203050}}}
- name: Model
  position: [0.5, 0, 1]
  Silhouette: {color: 3b7de0a6}
  children: [{position: [0, 0.6, 0], scale: [0.5, 1.2, 0.5], MeshRenderer: {mesh: Block}}]
)");
  const Bitmap seen = Picture();
  At("Model").SetActive(false);
  const Bitmap unseen = Picture();
  // In the sign's own units, where its field is 200 by 120; a letter and its smoothed edge are lighter than the board.
  const auto onSign = [&](float x, float y) { return Vec3(At("Sign").WorldMatrix() * glm::vec4(x, y, 0, 1)); };
  const auto changes = [&](Vec3 point) { return glm::distance(ColorAt(seen, point), ColorAt(unseen, point)) > 0.05f; };
  int letters = 0;
  int lettersChanged = 0;
  int boardChanged = 0;
  for (float x = -100; x <= 100; x += 2) {
    for (float y = -60; y <= 60; y += 2) {
      const bool letter = ColorAt(unseen, onSign(x, y)).r > 0.2f;
      letters += letter ? 1 : 0;
      (letter ? lettersChanged : boardChanged) += changes(onSign(x, y)) ? 1 : 0;
    }
  }
  ASSERT_GT(letters, 100);
  EXPECT_EQ(lettersChanged, 0) << "The silhouette tints the letters.";
  EXPECT_GT(boardChanged, 20) << "The silhouette shows on the board between them.";
}

TEST_F(Render, BoundsAreCurrentWhileHidden) {
  LoadYaml(R"(
- name: Hidden
  active: false
  scale: 2
  MeshRenderer: {size: [1, 2, 3], center: [0, 1, 0]}
  SpriteRenderer: {size: [3, 1], pivot: 0}
)");
  Node& hidden = At("Hidden");
  hidden.SetPosition({10, 0, 0});
  EXPECT_THAT(hidden.Require<SpriteRenderer>().Bounds().min, IsNear(Vec3(10, 0, 0)));
  EXPECT_THAT(hidden.Require<SpriteRenderer>().Bounds().max, IsNear(Vec3(16, 0, 2)));
  hidden.SetLocalEuler({0, 90, 0});
  EXPECT_THAT(hidden.Require<MeshRenderer>().Bounds().min, IsNear(Vec3(7, 0, -1)));
  EXPECT_THAT(hidden.Require<MeshRenderer>().Bounds().Size(), IsNear(Vec3(6, 4, 2)));
}

}  // namespace
}  // namespace engine
