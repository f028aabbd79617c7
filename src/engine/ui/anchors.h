#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/fields.h"

namespace engine {

/// A point of a rectangle, from (0, 0) at its bottom-left corner to (1, 1) at its top-right.
/// In content: [x, y], or a name such as "center", "left" or "top-right".
struct Alignment {
  Vec2 point{0.5f};
};

/// The part of its parent that a rectangle holds on to. In content: a point as for `Alignment`; "fill"; a side such as
/// "top-edge"; "across" or "down" through the middle; or [left, bottom, right, top].
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// The directions in which a rectangle takes the size of what is in it.
enum class FitAxes { None, Width, Height, Both };

inline bool Includes(FitAxes fit, int axis) {
  return fit == FitAxes::Both || fit == (axis == 0 ? FitAxes::Width : FitAxes::Height);
}

inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }
inline Rect PartOf(const Rect& rect, const Rect& part) { return {PointIn(rect, part.min), PointIn(rect, part.max)}; }
inline Rect Inset(const Rect& rect, const Edges& edges) { return {rect.min + edges.Low(), rect.max - edges.High()}; }

/// A rectangle of the given size that shares the point `fraction` with `outer`.
inline Rect AlignIn(const Rect& outer, Vec2 size, Vec2 fraction) {
  const Vec2 min = PointIn(outer, fraction) - size * fraction;
  return {min, min + size};
}

template <>
struct Codec<Alignment> {
  static void Read(const Data& data, Alignment& alignment, const Reading&);
  static void Write(JsonWriter& json, Alignment alignment) { WriteValue(json, alignment.point); }
};

template <>
struct Codec<Anchors> {
  static void Read(const Data& data, Anchors& anchors, const Reading&);
  static void Write(JsonWriter& json, Anchors anchors) { WriteValue(json, Vec4(anchors.min, anchors.max)); }
};

}  // namespace engine
