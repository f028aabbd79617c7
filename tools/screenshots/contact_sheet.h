#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

namespace screenshots {

/// Models and prefabs side by side, each alone on a lit stage, in reading order.
struct ContactSheet {
  engine::Bitmap Take() const;

  std::vector<std::string> models;
  std::vector<std::string> prefabs;
  /// For the models.
  std::string material;
  engine::Vec2 cellSize{400};
  /// The units across a cell; without it, each subject fills its cell.
  std::optional<float> zoom;
  /// Each subject is shown turned by each of these.
  std::vector<float> angles{150};
  float pitch = 40;
  double seconds = 0.5;
};

}  // namespace screenshots
