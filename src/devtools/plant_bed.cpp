/*
 * Walks a grid cell by cell, passes over the cells inside a clearing and sows a copy on each of
 * the others until the count is reached. The material of a copy follows from its depth, shifted by
 * a sine along x.
 */
#include "devtools/plant_bed.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void PlantBed::Describe(engine::Fields<PlantBed>& fields) {
  fields("plant", &PlantBed::plant)("count", &PlantBed::count)("columns", &PlantBed::columns);
  fields("spacing", &PlantBed::spacing)("materials", &PlantBed::materials)("bandWidth", &PlantBed::bandWidth);
  fields("clearings", &PlantBed::clearings);
}

void PlantBed::OnCreate() {
  // Zero columns or materials would mean a division by zero further on. With no spacing all cells
  // would share one spot, and a clearing there would keep the loop from ending.
  if (columns <= 0 || spacing <= 0 || materials.empty()) return;
  for (int cell = 0, sown = 0; sown < count; ++cell) {
    // With 3 columns and a spacing of 0.5, cell 7 is column 1 of row 2 and lies at (0.5, 0, 1).
    const Vec3 place = Vec3(cell % columns, 0, cell / columns) * spacing;  // NOLINT(bugprone-integer-division)
    if (IsMown(place)) continue;
    Sow(place);
    // Bare cells are not counted, so clearings make the bed longer rather than thinner.
    ++sown;
  }
}

bool PlantBed::IsMown(Vec3 place) const {
  return std::ranges::any_of(
      clearings, [place](Vec3 circle) { return glm::distance(Vec2(place.x, place.z), Vec2(circle)) < circle.z; });
}

void PlantBed::Sow(Vec3 place) {
  constexpr float kWaveHeight = 0.25f;
  constexpr float kWaveFrequency = 1.9f;
  const float depth = place.z + kWaveHeight * (1 + std::sin(place.x * kWaveFrequency));
  // The wave adds between 0 and 0.5, so the depth is never negative. With 3 materials and a
  // bandWidth of 1, a depth of 3.4 falls in band 3, which wraps round to material 0.
  const auto& material = materials[static_cast<size_t>(depth / bandWidth) % materials.size()];

  engine::Node& copy = engine::Instantiate(*plant, &GetNode());
  copy.SetLocalPosition(place);
  for (auto* renderer : copy.GetAllBelow<engine::MeshRenderer>()) renderer->SetMaterial(material);
  copy.SetActive(true);
}

}  // namespace game
