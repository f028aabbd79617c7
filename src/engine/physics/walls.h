#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// A point or direction as seen from above.
inline Vec2 OnGround(Vec3 vector) { return {vector.x, vector.z}; }

/// The walls around a round body, seen from above, and how that body gets about between them.
///
/// The ground is flat, so this plan is all that walking needs. Places are counted from where the body is, which keeps
/// them exact anywhere in the world.
class Walls {
 public:
  /// How far to either side, in radii, a body that is held at a wall looks for a way round it.
  static constexpr float kAsideReach = 0.5f;

  /// Only what comes within `reach` of the body's centre is kept.
  Walls(Vec3 bodyCenter, float bodyRadius, float reach);

  void Add(const Shape& solid);
  /// Adds a wall of no thickness.
  void Add(Vec3 from, Vec3 to);

  bool IsFree(Vec2 place) const;
  /// The closest place where the body fits and to which no wall has to be crossed.
  std::optional<Vec2> NearestFreePlace() const;
  /// Where the body ends up when it goes by `motion`, sliding along whatever it meets.
  Vec2 Slide(Vec2 motion) const;

 private:
  /// How far the body has to go, and which way, to be clear of a wall.
  struct Push {
    float depth = 0;
    Vec2 direction;
  };

  /// A rectangle, grown by `rounding`. It may be as thin as a line or as small as a point.
  struct Wall {
    Vec2 ToLocal(Vec2 place) const;
    Push PushOn(Vec2 place, float radius) const;
    bool IsCrossed(Vec2 from, Vec2 to) const;

    Vec2 center;
    Vec2 axis{1, 0};
    Vec2 halfSize;
    float rounding = 0;
  };

  /// Whether a push by `motion` that got the body `moved` left it all but standing.
  static bool IsHeld(Vec2 moved, Vec2 motion);
  /// The slide, from a place near the body.
  Vec2 SlideFrom(Vec2 start, Vec2 motion) const;
  void Add(const Wall& wall);
  Push DeepestPush(Vec2 place) const;
  Vec2 PushedOut(Vec2 place) const;
  bool CrossesWall(Vec2 from, Vec2 to) const;

  Vec2 origin_;
  float radius_;
  float reach_;
  std::vector<Wall> walls_;
};

}  // namespace engine
