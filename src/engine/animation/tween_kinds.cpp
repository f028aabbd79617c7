// The kinds of tween that tween.h offers.

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"

namespace engine::tween {
namespace {

/// Unlike `Lerp` it follows an ease that overshoots, and it arrives exactly.
template <class T>
T Blend(const T& from, const T& to, float progress) {
  // Rounding could make the formula miss `to` slightly at 1. Beyond it, from 0 to 10 at progress
  // 1.1 gives 11.
  return progress == 1 ? to : from + (to - from) * progress;
}
Color Blend(Color from, Color to, float progress) {
  return Color::FromVec4(Blend(from.ToVec4(), to.ToVec4(), progress));
}

template <class T>
double Distance(const T& from, const T& to) {
  return glm::distance(from, to);
}
double Distance(Color from, Color to) { return Distance(from.ToVec4(), to.ToVec4()); }

/// Takes a value from what `Get` answers to a goal, through `Set`.
template <class T, class Get, class Set>
class ValueMotion final : public Motion {
 public:
  ValueMotion(Get get, T to, Set set) : to_(to), get_(std::move(get)), set_(std::move(set)) {}

 private:
  double Begin() override {
    // Read once, when the motion begins, so repeated passes all start from the same value.
    from_ = get_();
    // Sets the duration of a tween that goes by speed: from 0 to 6 at 3 units a second takes 2
    // seconds.
    return Distance(from_, to_);
  }
  void Apply(float progress) override { set_(Blend(from_, to_, progress)); }

  T from_{};
  T to_;
  Get get_;
  Set set_;
};

class PathMotion final : public Motion {
 public:
  explicit PathMotion(std::vector<Vec3> points) : points_(std::move(points)) {}

 private:
  double Begin() override {
    // The node's own position becomes the first point, so there is a last point even if the given
    // list was empty. This must happen once only, as a second insertion would lengthen the path.
    points_.insert(points_.begin(), node->Position());
    for (size_t i = 1; i < points_.size(); ++i) length_ += glm::distance(points_[i - 1], points_[i]);
    return length_;
  }

  // An ease that overshoots is cut off at the last point, since there is no segment beyond it to
  // follow.
  void Apply(float progress) override { node->SetPosition(progress < 1 ? At(progress * length_) : points_.back()); }

  // Walks the segments and uses up `way`: with lengths 3 and 5, a way of 4 leaves 1 after the
  // first and ends a fifth along the second.
  Vec3 At(float way) const {
    for (size_t i = 1; i < points_.size(); ++i) {
      const float segment = glm::distance(points_[i - 1], points_[i]);
      // Equal neighbouring points make a segment of length 0, which must not be divided by.
      if (segment > 0 && way < segment) return Lerp(points_[i - 1], points_[i], way / segment);
      way -= segment;
    }
    // Reached when rounding leaves a little way over after the last segment.
    return points_.back();
  }

  std::vector<Vec3> points_;
  float length_ = 0;
};

class LookMotion final : public Motion {
 public:
  explicit LookMotion(Vec3 point) : point_(point) {}

 private:
  double Begin() override {
    const Vec3 direction = Normalized(point_ - node->Position());
    from_ = node->Rotation();
    // A zero direction gives nothing to turn to, so the node keeps its rotation. The goal is fixed
    // here and does not follow the node if it moves during the turn.
    to_ = direction != Vec3(0) ? LookRotation(direction) : from_;
    // The length is not needed, because LookAt takes seconds and never a speed.
    return 0;
  }
  void Apply(float progress) override { node->SetRotation(Slerp(from_, to_, progress)); }

  Vec3 point_;
  Quat from_;
  Quat to_;
};

Tween Start(std::unique_ptr<Motion> motion, Pace pace) {
  // A negative duration counts as 0, which ends the motion in the first step after its delay. For
  // a Speed the duration also stays 0 until the motion begins and its way is known.
  motion->duration = std::max(pace.seconds, 0.0);
  motion->unitsPerSecond = pace.unitsPerSecond;
  return Tween(Slot<Tweens>().Add(std::move(motion)));
}

template <class T, class Get, class Set>
Tween StartValue(Get get, T to, Pace pace, Set set) {
  return Start(std::make_unique<ValueMotion<T, Get, Set>>(std::move(get), to, std::move(set)), pace);
}

// The functions below may hold on to the node itself, because a motion is never played once its node is gone.

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
Tween StartVector(Node& node, Vec3 to, Pace pace) {
  return StartValue([&node] { return (node.*Get)(); }, to, pace, [&node](Vec3 value) { (node.*Set)(value); })
      .BoundTo(node);
}

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
Tween StartAxis(Node& node, Axis axis, float to, Pace pace) {
  // The order X, Y, Z of the enumerators must match the vector's indices 0, 1, 2.
  const int index = static_cast<int>(axis);
  const auto set = [&node, index](float value) {
    // Read afresh at each step, so that changes others make to the other two axes are kept.
    Vec3 position = (node.*Get)();
    position[index] = value;
    (node.*Set)(position);
  };
  return StartValue([&node, index] { return (node.*Get)()[index]; }, to, pace, set).BoundTo(node);
}

/// The same angles, give or take whole turns, as close to `goal` as they can be.
Vec3 NearestTo(Vec3 goal, Vec3 angles) {
  constexpr float kTurn = 360;
  // For goal 350 and angle 10 the remainder of 340 is -20, which gives 370: the turn then goes 20
  // degrees down instead of 340 up. For goal 180 and angle 0 the remainder stays 180, so the angle
  // stays 0 and the turn goes up.
  for (int i = 0; i < 3; ++i) angles[i] = goal[i] - std::remainder(goal[i] - angles[i], kTurn);
  return angles;
}

}  // namespace

Tween Move(Node& node, Vec3 to, Pace pace) { return StartVector<&Node::Position, &Node::SetPosition>(node, to, pace); }

Tween MoveLocal(Node& node, Vec3 to, Pace pace) {
  return StartVector<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, pace);
}

Tween Move(Node& node, Axis axis, float to, Pace pace) {
  return StartAxis<&Node::Position, &Node::SetPosition>(node, axis, to, pace);
}

Tween MoveLocal(Node& node, Axis axis, float to, Pace pace) {
  return StartAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, axis, to, pace);
}

Tween MoveAlong(Node& node, std::vector<Vec3> points, Pace pace) {
  return Start(std::make_unique<PathMotion>(std::move(points)), pace).BoundTo(node);
}

Tween Scale(Node& node, Vec3 to, Pace pace) {
  return StartVector<&Node::LocalScale, &Node::SetLocalScale>(node, to, pace);
}

Tween Scale(Node& node, float to, Pace pace) { return Scale(node, Vec3(to), pace); }

Tween Rotate(Node& node, Vec3 degrees, Pace pace) {
  // Runs when the motion begins, after any delay. The start is shifted by whole turns rather than
  // the goal, so the tween arrives at exactly the given angles.
  const auto get = [&node, degrees] { return NearestTo(degrees, ToEuler(node.Rotation())); };
  // The three angles are blended as a vector, so a Speed here means degrees a second, measured
  // over all three together.
  return StartValue(get, degrees, pace, [&node](Vec3 angles) { node.SetRotation(FromEuler(angles)); }).BoundTo(node);
}

Tween RotateLocal(Node& node, Vec3 degrees, Pace pace) {
  const auto get = [&node, degrees] { return NearestTo(degrees, node.LocalEuler()); };
  return StartValue(get, degrees, pace, [&node](Vec3 angles) { node.SetLocalEuler(angles); }).BoundTo(node);
}

Tween LookAt(Node& node, Vec3 point, double seconds) {
  return Start(std::make_unique<LookMotion>(point), seconds).BoundTo(node);
}

template <class T>
Tween Property(std::type_identity_t<std::function<T()>> get, T to, Pace pace,
               std::type_identity_t<std::function<void(T)>> set) {
  return StartValue(std::move(get), to, pace, std::move(set));
}

// The header only declares Property, so these are the types that callers elsewhere can link
// against, through Value as well. A further type needs its own line here, and Blend and Distance
// must work for it.
template Tween Property(std::function<float()>, float, Pace, std::function<void(float)>);
template Tween Property(std::function<double()>, double, Pace, std::function<void(double)>);
template Tween Property(std::function<Vec2()>, Vec2, Pace, std::function<void(Vec2)>);
template Tween Property(std::function<Vec3()>, Vec3, Pace, std::function<void(Vec3)>);
template Tween Property(std::function<Color()>, Color, Pace, std::function<void(Color)>);

}  // namespace engine::tween
