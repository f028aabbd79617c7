#include "engine/physics/walls.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// An overlap this small is rounding, of which there is a lot far from the origin.
constexpr float kSlack = 1e-3f;
constexpr float kNegligible = 1e-5f;
/// Only in a sharp corner, where each wall pushes the body into the other, are more than two needed.
constexpr int kMostPushes = 16;
/// In radii. A body that goes no further than this at a time is always pushed back to the side that it came from.
constexpr float kStride = 0.25f;
constexpr int kSearchDirections = 64;
/// A push that gets the body less than this share of its way is held...
constexpr float kHeadOn = 0.25f;
/// ...and then it looks `kAsideReach` radii to either side for a way round, in so many steps.
constexpr int kAsideSteps = 8;
/// A place to the side counts as reached when the body comes this near it, in shares of the way there.
constexpr float kAsideTolerance = 0.25f;
/// In radii, the most between two circles of a long body. A corner then gets no more than 0.07 radii in between.
constexpr float kCircleSpacing = 0.75f;
/// A body that is made shorter to fit is made as long as it can be to within 1/64 of what it gave up.
constexpr int kFitSteps = 6;

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }

Vec2 Rotated(Vec2 vector, float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {cos * vector.x - sin * vector.y, sin * vector.x + cos * vector.y};
}

Vec2 AxisAlong(Vec2 direction) {
  const Vec2 axis = Normalized(direction);
  return axis != Vec2(0) ? axis : Vec2(1, 0);
}

}  // namespace

Walls::Walls(Vec3 bodyCenter, float bodyRadius, float reach, Vec2 heading, float halfLength)
    : origin_(OnGround(bodyCenter)),
      radius_(std::max(bodyRadius, 10 * kSlack)),
      reach_(reach),
      halfLength_(std::max(halfLength, 0.0f)) {
  SetHeading(heading);
}

void Walls::Add(const Shape& solid) {
  const glm::mat3 axes = glm::mat3_cast(solid.rotation);
  Wall wall{.center = OnGround(solid.center) - origin_, .axis = AxisAlong(OnGround(axes[0]))};
  const bool upright = glm::length(OnGround(axes[1])) < kSlack;
  if (solid.kind == Shape::Kind::Sphere || (solid.kind == Shape::Kind::Cylinder && upright)) {
    wall.rounding = solid.halfSize.x;
  } else {
    for (int i = 0; i < 3; ++i) {
      const Vec2 edge = OnGround(axes[i]) * solid.halfSize[i];
      wall.halfSize += glm::abs(Vec2(glm::dot(edge, wall.axis), glm::dot(edge, Across(wall.axis))));
    }
  }
  Add(wall);
}

void Walls::Add(Vec3 from, Vec3 to) {
  const Vec2 start = OnGround(from) - origin_;
  const Vec2 end = OnGround(to) - origin_;
  const Vec2 gap = glm::max(glm::min(start, end), -glm::max(start, end));
  if (std::max(gap.x, gap.y) > reach_) return;
  Add({.center = (start + end) / 2.0f, .axis = AxisAlong(end - start), .halfSize{glm::distance(start, end) / 2, 0}});
}

bool Walls::IsFree(Vec2 place) const { return DeepestPush(place).depth <= kSlack; }

std::optional<Vec2> Walls::NearestFreePlace() const {
  const auto suits = [this](Vec2 place) {
    // It comes out on the side where its middle is: its ends may have been put through a fence.
    return glm::length(place) + halfLength_ + radius_ <= reach_ && IsFree(place) && !IsCrossed({}, place);
  };
  if (const Vec2 pushed = PushedOut({}); suits(pushed)) return pushed;
  // The body is wedged in, or the shortest way out of one wall leads through another.
  for (int ring = 1; ring * kStride * radius_ < reach_; ++ring) {
    for (int i = 0; i < kSearchDirections; ++i) {
      const float angle = 2 * kPi * i / kSearchDirections;
      const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * (ring * kStride * radius_);
      if (suits(place)) return place;
    }
  }
  return std::nullopt;
}

Vec2 Walls::Slide(Vec2 motion) const {
  if (walls_.empty()) return motion;
  const Vec2 place = SlideFrom({}, motion);
  if (!IsHeld(place, motion)) return place;
  // Pushed square at a rail just short of its end, or at the end itself, the body gives way to the side where a push
  // gets it round. Nothing about a wall that a push meets head-on tells it which way to go, and so it would stay.
  const float length = glm::length(motion);
  const Vec2 across = Across(motion / length);
  for (int i = 1; i <= kAsideSteps; ++i) {
    const float offset = kAsideReach * radius_ * static_cast<float>(i) / kAsideSteps;
    for (const float side : {1.0f, -1.0f}) {
      const Vec2 aside = across * (side * offset);
      if (glm::distance(SlideFrom({}, aside), aside) > kAsideTolerance * offset) continue;
      // Taken from where the first push from there has brought it up against whatever stands in the way.
      const Vec2 up = SlideFrom(aside, motion);
      const Vec2 onwards = SlideFrom(up, motion) - up;
      if (IsHeld(onwards, motion) || glm::dot(onwards, motion) < 0) continue;
      return SlideFrom({}, across * (side * std::min(length, offset)));
    }
  }
  return place;
}

Vec2 Walls::Turn(Vec2 heading, float most) {
  const Vec2 from = heading_;
  const Vec2 to = AxisAlong(heading);
  const float angle = std::atan2((from.x * to.y) - (from.y * to.x), glm::dot(from, to));
  // Each step swings the ends no further than a stride, so that neither can pass through a wall.
  const int steps = static_cast<int>(std::ceil(std::abs(angle) * halfLength_ / (kStride * radius_)));
  if (steps == 0 || !IsFree({})) {
    SetHeading(to);
    return {};
  }
  Vec2 place;
  for (int i = 1; i <= steps; ++i) {
    SetHeading(Rotated(from, angle * static_cast<float>(i) / static_cast<float>(steps)));
    place = Fit(place, halfLength_, most);
  }
  return place;
}

Vec2 Walls::Fit(Vec2 place, float halfLength, float most) {
  const auto fits = [this, place, most](float length, Vec2& moved) {
    halfLength_ = length;
    SetHeading(heading_);
    moved = PushedOut(place);
    return glm::length(moved) <= most + kNegligible && IsFree(moved) && !CrossesWall(place, moved) &&
           std::ranges::none_of(circles_, [&](Vec2 circle) { return IsCrossed(moved, moved + circle); });
  };
  Vec2 moved;
  if (fits(std::max(halfLength, 0.0f), moved)) return moved;
  // The middle alone always fits where the body stands.
  float longest = 0;
  float tooLong = std::max(halfLength, 0.0f);
  Vec2 best = place;
  for (int i = 0; i < kFitSteps; ++i) {
    const float tried = (longest + tooLong) / 2;
    if (fits(tried, moved)) {
      longest = tried;
      best = moved;
    } else {
      tooLong = tried;
    }
  }
  halfLength_ = longest;
  SetHeading(heading_);
  return best;
}

bool Walls::IsHeld(Vec2 moved, Vec2 motion) { return glm::length(moved) < kHeadOn * glm::length(motion); }

Vec2 Walls::SlideFrom(Vec2 start, Vec2 motion) const {
  const int strides = static_cast<int>(std::ceil(glm::length(motion) / (kStride * radius_)));
  Vec2 place = start;
  for (int i = 0; i < strides; ++i) {
    const Vec2 wanted = place + motion / static_cast<float>(strides);
    const Vec2 pushed = PushedOut(wanted);
    if (IsFree(pushed) && !CrossesWall(place, pushed)) {
      place = pushed;
    } else if (!IsFree(place) && !CrossesWall(place, wanted)) {
      place = wanted;  // A body that fits nowhere near may still squeeze along.
    }
  }
  return place;
}

void Walls::Add(const Wall& wall) {
  if (wall.PushOn({}, reach_).depth > 0) walls_.push_back(wall);
}

void Walls::SetHeading(Vec2 heading) {
  heading_ = AxisAlong(heading);
  const int perSide = static_cast<int>(std::ceil(halfLength_ / (kCircleSpacing * radius_)));
  circles_.clear();
  circles_.push_back({});
  for (int i = 1; i <= perSide; ++i) {
    const Vec2 offset = heading_ * (halfLength_ * static_cast<float>(i) / static_cast<float>(perSide));
    circles_.push_back(offset);
    circles_.push_back(-offset);
  }
}

Walls::Push Walls::DeepestPush(Vec2 place) const {
  Push deepest;
  for (const Wall& wall : walls_) {
    for (const Vec2& circle : circles_) {
      const Push push = wall.PushOn(place + circle, radius_);
      if (push.depth > deepest.depth) deepest = push;
    }
  }
  return deepest;
}

Vec2 Walls::PushedOut(Vec2 place) const {
  // Taking the deepest first means that a seam between two walls in line is never felt.
  for (int i = 0; i < kMostPushes; ++i) {
    const Push push = DeepestPush(place);
    if (push.depth < kNegligible) break;
    place += push.direction * push.depth;
  }
  return place;
}

bool Walls::CrossesWall(Vec2 from, Vec2 to) const {
  return std::ranges::any_of(circles_, [&](Vec2 circle) { return IsCrossed(from + circle, to + circle); });
}

bool Walls::IsCrossed(Vec2 from, Vec2 to) const {
  return std::ranges::any_of(walls_, [from, to](const Wall& wall) { return wall.IsCrossed(from, to); });
}

Vec2 Walls::Wall::ToLocal(Vec2 place) const {
  return {glm::dot(place - center, axis), glm::dot(place - center, Across(axis))};
}

Walls::Push Walls::Wall::PushOn(Vec2 place, float radius) const {
  const Vec2 local = ToLocal(place);
  const Vec2 beyond = glm::abs(local) - halfSize;
  const Vec2 outside = glm::max(beyond, 0.0f);
  float distance = glm::length(outside);
  Vec2 away = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
  if (distance > kNegligible) {
    away = outside / distance;
  } else {
    distance = std::max(beyond.x, beyond.y);
  }
  return {.depth = radius + rounding - distance,
          .direction = axis * std::copysign(away.x, local.x) + Across(axis) * std::copysign(away.y, local.y)};
}

bool Walls::Wall::IsCrossed(Vec2 from, Vec2 to) const {
  const Vec2 start = ToLocal(from);
  if (glm::all(glm::lessThanEqual(glm::abs(start), halfSize))) return false;  // Leaving a wall is not crossing it.
  const Vec2 way = ToLocal(to) - start;
  // A little extra length closes the seam between one wall and the next.
  const Vec2 extent = halfSize + Vec2(kSlack, 0);
  float enter = 0;
  float leave = 1;
  for (int i = 0; i < 2; ++i) {
    if (way[i] == 0) {
      if (std::abs(start[i]) > extent[i]) return false;
      continue;
    }
    const float near = std::copysign(extent[i], -way[i]);
    enter = std::max(enter, (near - start[i]) / way[i]);
    leave = std::min(leave, (-near - start[i]) / way[i]);
  }
  return enter <= leave;
}

}  // namespace engine
