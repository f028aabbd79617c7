/*
 * Renders each requested model and prefab alone on a small stage and joins the pictures into one
 * sheet. Take builds the stage once, then lets each subject run for a while, has Portrait shoot it
 * once per angle, and destroys it before the next one is created, so that no subject appears in
 * another's cell. The cells gather in a single list, models before prefabs and the angles of one
 * subject together, and Tile lays that list out row by row.
 */
#include "screenshots/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_app.h"

namespace screenshots {
namespace {

using namespace engine;

constexpr const char* kStage = R"(
- {name: Camera, Camera: {fieldOfView: 25, nearPlane: 0.2, farPlane: 200}}
- {name: Floor, scale: 200, MeshRenderer: {material: {tint: c9d6df}}}
)";

/// The box around all the meshes that show, or a small one if there are none.
Bounds VisibleBounds(Node& subject) {
  // Stays empty until the first mesh that shows, so that the fallback box is never merged into a
  // real one.
  std::optional<Bounds> all;
  for (const MeshRenderer* renderer : subject.GetAllBelow<MeshRenderer>()) {
    if (!renderer->IsLive() || !renderer->GetMesh()) continue;
    const Bounds box = renderer->Bounds();
    all = all ? Bounds{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
  }
  return all.value_or(Bounds{{-0.5f, 0, -0.5f}, Vec3(0.5f)});
}

// The subject is turned before it is measured, because the box depends on the angle. The floor
// goes just under it but never above zero: a lowest point of -0.3 puts it at -0.302, while a
// subject hovering at 0.5 leaves it at -0.002 and so is seen to hover.
Bitmap Portrait(const ContactSheet& sheet, test::TestApp& app, Node& subject, float angle) {
  constexpr float kFloorGap = 0.002f;
  subject.SetLocalEuler({0, angle, 0});
  const Bounds box = VisibleBounds(subject);
  app.At("Floor").SetPosition({0, std::min(box.min.y, 0.0f) - kFloorGap, 0});

  Node& eye = app.At("Camera");
  const Vec2 half = eye.Require<Camera>().HalfExtent();
  // Without a zoom this is the box's diagonal, which no view of the box can exceed: a box of 3 by
  // 4 by 12 gives 13.
  const float across = sheet.zoom.value_or(glm::length(box.Size()));
  eye.SetLocalEuler({sheet.pitch, 0, 0});
  // The smaller half extent decides, so that the subject also fits the narrower side of the cell.
  // With 2 units across and half extents of 0.5 and 0.25, the camera stands 1 / 0.25 = 4 units
  // back.
  eye.SetPosition(box.Center() - eye.Forward() * (across / 2 / std::min(half.x, half.y)));
  return app.Picture();
}

// Needs at least one cell, and all of them the size of the first. Five cells give 3 columns and (5
// + 3 - 1) / 3 = 2 rows; the last, index 4, lands in row 1, column 1, and the sixth place gets no
// picture.
Bitmap Tile(const std::vector<Bitmap>& cells) {
  const int count = static_cast<int>(cells.size());
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const int width = cells.front().Width();
  const int height = cells.front().Height();
  Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      std::ranges::copy(cells[i].Row(y), sheet.Row(i / columns * height + y).subspan(i % columns * width).begin());
    }
  }
  return sheet;
}

}  // namespace

Bitmap ContactSheet::Take() const {
  test::TestApp app;
  app.host.screen = {cellSize};
  app.LoadYaml(kStage);
  // The stage's text gives the floor a material but no mesh, so it gets one here.
  app.At("Floor").Require<MeshRenderer>().SetMesh(Mesh::Square());

  std::vector<Bitmap> cells;
  const auto show = [&](Node& subject) {
    subject.SetActive(true);
    app.Wait(test::Time(seconds));
    for (const float angle : angles) cells.push_back(Portrait(*this, app, subject, angle));
    DestroyNow(subject);
  };
  auto& assets = Slot<Assets>();
  for (const std::string& name : models) {
    auto& renderer = CreateNode(name).Add<MeshRenderer>();
    renderer.SetMesh(assets.Get<Mesh>(name));
    if (!material.empty()) renderer.SetMaterial(assets.Get<Material>(material));
    fmt::print("{}: {} triangles\n", name, renderer.GetMesh()->TriangleCount());
    show(renderer.GetNode());
  }
  for (const std::string& name : prefabs) {
    // Portrait overwrites the rotation of the node it is given. Turning a holder instead keeps the
    // rotation that the prefab's own root has.
    Node& holder = CreateNode(name);
    Instantiate(*assets.Get<Prefab>(name), &holder).SetActive(true);
    show(holder);
  }
  return Tile(cells);
}

}  // namespace screenshots
