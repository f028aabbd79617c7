/*
 * Builds the triangles of solids, tubes, skirts and fans, and moves, jitters and measures them.
 * Solids take one path: an outline or circle is laid out as a stack of rings with equally many
 * corners, and `Loft` joins corner i of each ring to corner i of the next and closes the ends with
 * `Triangulate`. That relies on anticlockwise sections and on rings in order from one end to the
 * other, or faces would point inwards. Except in a skirt, colours are left to the caller, who can
 * go by the band and side on each face.
 */
#include "engine/render/model_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"

namespace engine::model {
namespace {

/// A cross-section of a solid. Seen from the end of the solid, it runs anticlockwise.
using Ring = std::vector<Vec3>;
using Corners = std::array<size_t, 3>;

/// Positive if the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 Corner(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

float SignedArea(const Outline& outline) {
  float twice = 0;
  // Adds up signed triangles from the first corner; where the outline is concave, the surplus
  // cancels. Anticlockwise is positive: a unit square gives 2, halved to 1.
  for (size_t i = 0; i < outline.size(); ++i) twice += Turn(outline[0], outline[i], Corner(outline, i + 1));
  return twice / 2;
}

Outline Anticlockwise(Outline outline) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  return outline;
}

/// Moves each edge of an anticlockwise outline outwards.
Outline Grown(const Outline& outline, float distance) {
  // Keeps a sharp corner from growing into a spike.
  constexpr float kSharpest = 0.3f;
  const auto outwards = [](Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); };
  Outline grown;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = outwards(Corner(outline, i + outline.size() - 1), outline[i]);
    const Vec2 after = outwards(outline[i], Corner(outline, i + 1));
    // Dividing by 1 + dot moves both edges by exactly `distance`: at a right angle dot is 0, and
    // the corner moves by `distance` along each of the two normals. A negative distance shrinks
    // the outline, as bevels need. The number of corners never changes, so the rings still pair
    // up.
    grown.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpest));
  }
  return grown;
}

/// Covers an anticlockwise outline by clipping one ear after another.
std::vector<Corners> Triangulate(const Outline& outline) {
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto around = [&left](size_t i) {
    return Corners{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](const Corners& ear) {
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](size_t other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
  };
  std::vector<Corners> triangles;
  // Each round removes a corner even if no ear is found, when `tip` has stopped at the last one,
  // so the loop ends. n corners give n - 2 triangles, and an empty outline none.
  while (left.size() >= 3) {
    size_t tip = 0;
    while (tip + 1 < left.size() && !isEar(around(tip))) ++tip;
    triangles.push_back(around(tip));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
  }
  return triangles;
}

/// A triangle that has shrunk to a line, as at the tip of a cone, is left out.
void AddFace(Faces& faces, Vec3 a, Vec3 b, Vec3 c, size_t band = 0, size_t side = 0) {
  if (a == b || b == c || c == a) return;
  faces.push_back({.corners = {a, b, c}, .band = static_cast<int>(band), .side = static_cast<int>(side)});
}

/// Joins each ring to the next and closes both ends. All rings are of the shape of `section`.
Faces Loft(const std::vector<Ring>& rings, const Outline& section) {
  Faces faces;
  for (size_t band = 0; band + 1 < rings.size(); ++band) {
    const Ring& low = rings[band];
    const Ring& high = rings[band + 1];
    for (size_t side = 0; side < low.size(); ++side) {
      const size_t next = (side + 1) % low.size();
      AddFace(faces, low[side], high[side], high[next], band, side);
      AddFace(faces, low[side], high[next], low[next], band, side);
    }
  }
  for (const auto& [a, b, c] : Triangulate(section)) {
    // The two ends are wound in opposite ways so that both face outwards. Indices from the section
    // fit every ring. The far end counts to the last band and so shares its colour.
    AddFace(faces, rings.front()[a], rings.front()[b], rings.front()[c]);
    AddFace(faces, rings.back()[a], rings.back()[c], rings.back()[b], rings.size() - 2);
  }
  return faces;
}

Ring RingAt(const Outline& outline, float height, Vec2 scale = Vec2(1)) {
  Ring ring;
  for (const Vec2& point : outline) ring.emplace_back(point.x * scale.x, height, point.y * scale.y);
  return ring;
}

/// A flat side faces forward, so that the shape is its own mirror image from left to right.
Outline Circle(int sides) {
  Outline circle;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    circle.emplace_back(-std::sin(angle), std::cos(angle));
  }
  return circle;
}

}  // namespace

Vec3 Face::Normal() const {
  // The edges are made unit length first, or a tiny face would count as having no direction.
  return Normalized(glm::cross(Normalized(corners[1] - corners[0]), Normalized(corners[2] - corners[0])));
}

// Swapping two corners reverses the winding and so the normal; their colours must go along.
void Face::Flip() {
  std::swap(corners[1], corners[2]);
  std::swap(colors[1], colors[2]);
}

Outline Rectangle(Vec2 size, float cut) {
  const float x = size.x / 2;
  const float z = size.y / 2;
  if (cut <= 0) return {{x, -z}, {x, z}, {-x, z}, {-x, -z}};
  return {{x - cut, -z}, {x, cut - z},  {x, z - cut},  {x - cut, z},
          {cut - x, z},  {-x, z - cut}, {-x, cut - z}, {cut - x, -z}};
}

Outline Smoothed(const Outline& outline) {
  Outline smoothed;
  for (size_t i = 0; i < outline.size(); ++i) {
    for (const float along : {0.25f, 0.75f}) smoothed.push_back(Lerp(outline[i], Corner(outline, i + 1), along));
  }
  return smoothed;
}

bool IsSimple(const Outline& outline) {
  const auto straddles = [&outline](size_t edge, size_t other) {
    const Vec2 a = outline[edge];
    const Vec2 b = Corner(outline, edge + 1);
    return Turn(a, b, outline[other]) * Turn(a, b, Corner(outline, other + 1)) < 0;
  };
  for (size_t i = 0; i < outline.size(); ++i) {
    // Neighbouring edges share a corner and are left out: j starts at i + 2, and for the first
    // edge the last one, its other neighbour, is skipped as well.
    for (size_t j = i + 2; j < outline.size() - (i == 0 ? 1 : 0); ++j) {
      if (straddles(i, j) && straddles(j, i)) return false;
    }
  }
  return SignedArea(outline) != 0;
}

Faces Extrude(const Outline& outline, const Extrusion& extrusion) {
  const Outline section = Anticlockwise(outline);
  std::vector<Ring> rings;
  const auto addRing = [&](float height, float inset) {
    const Vec2 scale = Lerp(Vec2(1), extrusion.taper, height / extrusion.height);
    rings.push_back(RingAt(Grown(section, -inset), height - extrusion.height / 2, scale));
  };
  // A ring is added only for a bevel, or two would coincide. Height 1 with a top bevel of 0.2
  // alone gives rings at 0, 0.8 and 1, before they are centred.
  if (extrusion.bottomBevel > 0) addRing(0, extrusion.bottomBevel);
  addRing(extrusion.bottomBevel, 0);
  addRing(extrusion.height - extrusion.topBevel, 0);
  if (extrusion.topBevel > 0) addRing(extrusion.height, extrusion.topBevel);
  return Loft(rings, Grown(section, -extrusion.topBevel));
}

Faces Lathe(std::span<const Vec2> profile, int sides) {
  const Outline circle = Circle(sides);
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(RingAt(circle, point.y, Vec2(point.x)));
  // A profile that ends where it began makes a hoop, which has no ends to close.
  return Loft(rings, profile.front() == profile.back() ? Outline() : circle);
}

Faces Sphere(int sides, int bands) {
  // The poles stand outside the loop to have a radius of exactly 0: `AddFace` compares for
  // equality, and the computed sine of pi is not quite 0.
  std::vector<Vec2> profile{{0, -1}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  profile.emplace_back(0, 1);
  return Lathe(profile, sides);
}

Faces Tube(std::span<const Vec3> path, float firstRadius, float lastRadius, int sides) {
  const Outline circle = Circle(sides);
  const size_t last = path.size() - 1;
  std::vector<Ring> rings;
  // A starting direction square to the first stretch; later rings only take out the part that
  // points along the path. Needs at least two points.
  Vec3 across = LookRotation(path[1] - path[0]) * kRight;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 along =
        Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) + Normalized(path[i] - path[i > 0 ? i - 1 : 0]));
    // Each ring takes its turn from the one before, so the tube does not twist.
    across = Normalized(across - along * glm::dot(across, along));
    const float radius = Lerp(firstRadius, lastRadius, static_cast<float>(i) / static_cast<float>(last));
    Ring& ring = rings.emplace_back();
    for (const Vec2& point : circle) {
      ring.push_back(path[i] + (across * point.x + glm::cross(across, along) * point.y) * radius);
    }
  }
  return Loft(rings, circle);
}

Faces Skirt(const Outline& outline, float width, Color inner, Color outer) {
  const Outline shore = Anticlockwise(outline);
  const Ring in = RingAt(shore, 0);
  const Ring out = RingAt(Grown(shore, width), 0);
  Faces faces;
  for (size_t i = 0; i < in.size(); ++i) {
    const size_t next = (i + 1) % in.size();
    faces.push_back({.corners = {out[i], in[i], in[next]}, .colors = {outer, inner, inner}});
    faces.push_back({.corners = {out[i], in[next], out[next]}, .colors = {outer, inner, outer}});
  }
  return faces;
}

Faces Fan(std::span<const Vec3> points) {
  Faces faces;
  for (size_t i = 1; i + 1 < points.size(); ++i) AddFace(faces, points[0], points[i], points[i + 1], 0, i - 1);
  return faces;
}

void Transform(Faces& faces, const Mat4& matrix) {
  // A mirroring matrix has a negative determinant and reverses the winding, which `Flip` puts
  // right.
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Face& face : faces) {
    for (Vec3& corner : face.corners) corner = matrix * Vec4(corner, 1);
    if (mirrors) face.Flip();
  }
}

void Jitter(Faces& faces, Vec3 reach, int seed) {
  constexpr float kCellsPerUnit = 4096;
  for (Face& face : faces) {
    for (Vec3& corner : face.corners) {
      // The random stream is seeded from the corner's position, not from its order, so faces that
      // share a corner move it alike and no gap opens. Rounding to 1/4096 absorbs most tiny
      // differences: 0.5 becomes 2048.
      Random random(static_cast<uint64_t>(seed));
      for (int axis = 0; axis < 3; ++axis) {
        random = Random(random.Next() + static_cast<uint64_t>(std::llround(corner[axis] * kCellsPerUnit)));
      }
      // Starts only when all three coordinates have gone into the seed, as it changes them.
      for (int axis = 0; axis < 3; ++axis) corner[axis] += reach[axis] * random.Uniform(-1, 1);
    }
  }
}

Bounds BoundsOf(const Faces& faces) {
  if (faces.empty()) return {};
  // Starts from a real corner, since a box begun at 0 would always take in the origin.
  Bounds bounds{faces[0].corners[0], faces[0].corners[0]};
  for (const Face& face : faces) {
    for (const Vec3& corner : face.corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

}  // namespace engine::model
