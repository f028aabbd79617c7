#pragma once

// The geometry of the shapes that models are made of. Solids are closed and have their height along y.

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace engine::model {

/// A flat triangle. Seen from its front, the corners run clockwise.
struct Face {
  std::array<Vec3, 3> corners;
  std::array<Color, 3> colors;
  bool tinted = false;
  /// Which stretch between two rings of a solid it lies on, from the first up, and which side of the ring.
  int band = 0;
  int side = 0;

  Vec3 Normal() const;
  void Flip();
};

using Faces = std::vector<Face>;
/// The corners of a polygon on the ground, as x and z, in either direction.
using Outline = std::vector<Vec2>;

/// How an outline is pulled up into a solid.
struct Extrusion {
  float height = 1;
  float topBevel = 0;
  float bottomBevel = 0;
  /// The size of the top against that of the bottom.
  Vec2 taper{1};
};

/// A rectangle around the origin with `cut` taken off each corner.
Outline Rectangle(Vec2 size, float cut);
/// Cuts every corner off, a quarter of the way along its two edges.
Outline Smoothed(const Outline& outline);
/// Whether it encloses anything without crossing itself.
bool IsSimple(const Outline& outline);

/// Centred on y = 0.
Faces Extrude(const Outline& outline, const Extrusion& extrusion);
/// Turns a profile of radius and height about the y axis. The profile climbs the outside; its ends are closed.
Faces Lathe(std::span<const Vec2> profile, int sides);
Faces Sphere(int sides, int bands);
Faces Tube(std::span<const Vec3> path, float firstRadius, float lastRadius, int sides);
/// A flat band that faces up, from an outline outwards.
Faces Skirt(const Outline& outline, float width, Color inner, Color outer);
/// Triangles that all share the first point.
Faces Fan(std::span<const Vec3> points);

/// Faces stay turned outwards even if the matrix mirrors.
void Transform(Faces& faces, const Mat4& matrix);
/// Moves every corner by up to `reach` on each axis. Corners that met still meet.
void Jitter(Faces& faces, Vec3 reach, int seed);
Bounds BoundsOf(const Faces& faces);

}  // namespace engine::model
