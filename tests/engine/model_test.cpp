/*
 * Writes small models as YAML text into the test app's assets, loads each as a Mesh and judges the
 * triangles that come out. Solids go through two measures that cover for each other: a signed
 * volume, taken from the stored normals, and a balance of edge directions, taken from the order of
 * the corners. Other tests look at single vertices, at the text of loading errors and at the
 * models found in the game's own assets.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "support/test_app.h"

namespace engine {
namespace {

class Model : public testing::Test {
 protected:
  Mesh Load(const std::string& text) {
    // A new number for each call gives each text its own asset, so several models can be loaded in
    // one test. The count starts afresh with each test, as the fixture does.
    const std::string address = Fill("Test{0}", ++count_);
    app.WriteAsset(address + ".model.yaml", text);
    return *Slot<Assets>().Get<Mesh>(address);
  }

  test::TestApp app;

 private:
  int count_ = 0;
};

/// Negative if the normals point inwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[i];
    const Vec3 span =
        glm::cross(mesh.vertices[i + 1].position - a.position, mesh.vertices[i + 2].position - a.position);
    // Adds the signed tetrahedron between the origin and the triangle: the length of the cross
    // product is twice the area, and the dot product is the height. A triangle of area 0.5 whose
    // plane lies 3 out along its normal adds 1 * 3 / 6 = 0.5. The winding has no say here, as only
    // the length is used.
    volume += glm::length(span) * glm::dot(a.position, a.normal) / 6;
  }
  return volume;
}

/// Whether each edge is run along as often in one direction as in the other.
bool IsClosed(const Mesh& mesh) {
  using Point = std::tuple<float, float, float>;
  // Corners are matched by exact coordinates, so neighbouring triangles must share them to the
  // last bit.
  const auto point = [&mesh](size_t index) {
    const Vec3 position = mesh.vertices[index].position;
    return Point(position.x, position.y, position.z);
  };
  std::map<std::pair<Point, Point>, int> balance;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Wraps round within the triangle: corner 5 is followed by corner 3.
    const size_t next = i % 3 == 2 ? i - 2 : i + 1;
    // A neighbour that runs along the same edge the other way undoes both counts. A mesh without
    // triangles passes as closed, which is why the volume is checked beside it.
    ++balance[{point(i), point(next)}];
    --balance[{point(next), point(i)}];
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST_F(Model, SolidsAreClosedAndFaceOutwards) {
  // With four sides a circle of radius 1 becomes a square of area 2, so the cylinder holds 2 * 3 =
  // 6, the cone a third of that, and the tube, 6 long, 12. The lathe turns a ring of area 8 - 2 =
  // 6. Copies multiply: mirroring in two axes gives 4 boxes, and 2 repeats around 3 places give 6.
  // The negative scale must not turn the normals inwards.
  const std::vector<std::pair<std::string, float>> volumes{
      {"box: [1, 2, 3]", 6},
      {"{box: 2, corner: 0.5}", 7},
      {"{box: 2, bevel: 0.01}", 8},
      {"{box: [1, 3, 1], taper: 0}", 1},
      {"{cylinder: [1, 3], sides: 4, axis: z}", 6},
      {"{cone: [1, 3], sides: 4, axis: x}", 2},
      {"{sphere: 1, sides: 100}", 4.18f},
      {"{sphere: 1, sides: 4, jitter: 0.001}", 1.333f},
      {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4}", 6},
      {"{tube: [[0, 0, 0], [1, 2, 2], [2, 4, 4]], radius: 1, sides: 4}", 12},
      {"{box: 1, position: [2, 0, 2], mirror: [x, z]}", 4},
      {"{box: 1, scale: [-1, 1, 1], position: [3, 0, 0], repeat: {count: 2, step: [0, 2, 0]}, around: 3}", 6},
  };
  for (const auto& [text, volume] : volumes) {
    const Mesh mesh = Load(text);
    EXPECT_TRUE(IsClosed(mesh)) << text;
    EXPECT_NEAR(Volume(mesh), volume, 0.01) << text;
  }
}

TEST_F(Model, ConcaveOutlineIsCoveredExactlyInEitherDirection) {
  // A U of area 9 - 2 = 7, drawn once each way round. The first outline has a needless point on a
  // straight side, the second starts at an inner corner.
  for (const std::string outline : {"[[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3], [0, 1]]",
                                    "[[1, 1], [2, 1], [2, 3], [3, 3], [3, 0], [0, 0], [0, 3], [1, 3]]"}) {
    const Mesh mesh = Load("{height: 2, extrude: " + outline + "}");
    EXPECT_NEAR(Volume(mesh), 14, 1e-4);
    // A wrongly facing triangle could cancel an overlapping one in the volume, so no vertex above
    // y = 0 may face down and none below it may face up.
    for (const MeshVertex& vertex : mesh.vertices) EXPECT_GE(vertex.normal.y * vertex.position.y, 0);
  }
}

TEST_F(Model, SkirtFacesUpAndFadesAwayFromTheShore) {
  for (const MeshVertex& vertex : Load("{skirt: [[-1, -1], [-1, 1], [1, 1], [1, -1]], width: 0.5}").vertices) {
    EXPECT_EQ(vertex.normal, kUp);
    // The inner edge lies on the outline at 1 and is opaque; the outer one is 0.5 further out.
    EXPECT_FLOAT_EQ(std::abs(vertex.position.x), vertex.color.a == 1 ? 1 : 1.5f);
  }
}

TEST_F(Model, IncludedModelTakesTheColoursAndPlaceThatItIsGiven) {
  app.WriteAsset("Inner.model.yaml", "{colors: {paint: ff0000}, box: 2, color: paint, top: paint/0}");
  const Mesh mesh = Load("{model: Inner, colors: {paint: 0000ff}, base: [0, 5, 0], bottom: false, tinted: true}");
  // A box has 12 triangles, and leaving out the bottom takes 2 away.
  EXPECT_EQ(mesh.TriangleCount(), 10);
  EXPECT_EQ(mesh.bounds.min.y, 5);
  for (const MeshVertex& vertex : mesh.vertices) {
    // The top keeps the given blue but has an alpha of 0, which shows as two more digits; opaque
    // colours print as six.
    EXPECT_EQ(vertex.color.ToHex(), vertex.normal == kUp ? "0000ff00" : "0000ff");
    EXPECT_EQ(vertex.tint, 1);
  }
}

TEST_F(Model, MistakesNameTheirFileLineAndField) {
  app.WriteAsset("Loop.model.yaml", "model: Loop");
  const std::vector<std::pair<std::string, std::string>> mistakes{
      {"parts:\n- box: 1\n- {box: 1, sides: 3}", ".model.yaml:3: sides: no such field"},
      {"box: 1\ncolor: mauve", ":2: color: 'mauve' is neither"},
      {"box: 1\nbevel: 0.6", ":2: bevel: does not fit"},
      {"cone: 1\nsides: 2", ":2: sides: expected"},
      {"height: 1\nextrude: [[0, 0], [2, 2], [2, 0], [0, 1]]", ":2: extrude: the outline crosses itself"},
      {"model: Loop", "Loop.model.yaml:1: model: 'Loop' includes itself"},
  };
  for (const auto& [text, message] : mistakes) {
    try {
      Load(text);
      // Reached only if the load went through without throwing.
      ADD_FAILURE() << text;
    } catch (const DataError& error) {
      // Only a part is compared, since the whole message also holds the numbered address from
      // Load.
      EXPECT_PRED_FORMAT2(testing::IsSubstring, message, error.what());
    }
  }
}

TEST_F(Model, EveryModelOfTheGameLoads) {
  auto& assets = Slot<Assets>();
  for (const std::string& address : assets.InFolder<Mesh>()) {
    EXPECT_GT(assets.Get<Mesh>(address)->TriangleCount(), 0) << address;
  }
}

}  // namespace
}  // namespace engine
