#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// A point or direction as seen from above.
inline Vec2 OnGround(Vec3 vector) { return {vector.x, vector.z}; }

/// The walls around a body, seen from above, and how that body gets about between them.
///
/// The body is round, or as long as a vehicle: a row of equal circles along its heading, whose outline is that of a
/// rectangle with round ends. The ground is flat, so this plan is all that walking needs. Places are counted from the
/// body's middle, which keeps them exact anywhere in the world.
class Walls {
 public:
  /// How far to either side, in radii, a body that is held at a wall looks for a way round it.
  static constexpr float kAsideReach = 0.5f;

  /// Only what comes within `reach` of the body's middle is kept. A body with a `halfLength` reaches that much further
  /// than its radius both ways along `heading`.
  Walls(Vec3 bodyCenter, float bodyRadius, float reach, Vec2 heading = {0, 1}, float halfLength = 0);

  void Add(const Shape& solid);
  /// Adds a wall of no thickness.
  void Add(Vec3 from, Vec3 to);

  bool IsFree(Vec2 place) const;
  /// The closest place where the body fits and to which its middle crosses no wall.
  std::optional<Vec2> NearestFreePlace() const;
  /// Where the body ends up when it goes by `motion`, sliding along whatever it meets.
  Vec2 Slide(Vec2 motion) const;
  /// Turns the body towards `heading` about its middle, and answers where the middle ends up: an end that swings into
  /// a wall pushes the body off it, by no more than `most` in all. Where that leaves the body no room at its length, it
  /// gets as much shorter as it has to, which `HalfLength` then gives, and so it always turns.
  Vec2 Turn(Vec2 heading, float most);
  /// Makes the body as long as `halfLength` beyond its radius near `place`, or as near that as the room allows, and
  /// answers where its middle ends up: what its ends meet pushes it off, but no further than `most` from where it
  /// stands, so that it never jumps.
  Vec2 Fit(Vec2 place, float halfLength, float most);
  float HalfLength() const { return halfLength_; }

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
  void SetHeading(Vec2 heading);
  /// The deepest over all of the body's circles.
  Push DeepestPush(Vec2 place) const;
  Vec2 PushedOut(Vec2 place) const;
  /// Whether any of the body's circles crosses a wall on the way.
  bool CrossesWall(Vec2 from, Vec2 to) const;
  bool IsCrossed(Vec2 from, Vec2 to) const;

  Vec2 origin_;
  float radius_;
  float reach_;
  float halfLength_;
  Vec2 heading_;
  /// Where the body's circles stand, from its middle.
  std::vector<Vec2> circles_;
  std::vector<Wall> walls_;
};

}  // namespace engine
