#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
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
