#pragma once

#include <array>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  /// Of unit length, pointing out of the shape.
  Vec3 normal;
  Color color;
  /// How far the material's tint multiplies the colour: 0 not at all, 1 fully.
  float tint = 0;
};

/// Coloured triangles. A mesh must not change once it has been drawn.
struct Mesh {
  static constexpr std::array kSuffixes{".model.yaml"};
  static Mesh Load(const AssetFile& file);

  /// A white, tinted square of side 1 around the origin, facing up.
  static const Asset<Mesh>& Square();

  int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
  /// Sets `bounds` from the vertices.
  void FitBounds();

  /// Three to a triangle, in either order: the normals say which side is the front.
  std::vector<MeshVertex> vertices;
  Bounds bounds;
};

}  // namespace engine
