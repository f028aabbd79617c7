#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace game {

/// Sows copies of a plant in rows, from its node towards +x and +z, in wavy bands of colour.
class PlantBed : public engine::Component {
 public:
  static void Describe(engine::Fields<PlantBed>& fields);

  void OnCreate() override;

 private:
  bool IsMown(engine::Vec3 place) const;
  void Sow(engine::Vec3 place);

  engine::Ref<engine::Node> plant;
  int count = 0;
  int columns = 1;
  float spacing = 0.12f;
  /// One for each band, from the front.
  std::vector<engine::Asset<engine::Material>> materials;
  float bandWidth = 1;
  /// Circles that stay bare, each as x, z and radius.
  std::vector<engine::Vec3> clearings;
};

}  // namespace game
