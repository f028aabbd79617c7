#pragma once

// Changes over time, written as sentences:
//
//   tween::Scale(badge, 1, 0.3).Eased(Ease::OutBack).InRealTime().Then([this] { ShowReward(); });
//   Sequence().Append(tween::Scale(bar, 1.1f, 0.7)).Append(tween::Scale(bar, 1, 0.7)).Forever();
//   co_await tween::Move(player, pierEnd, 1.5);

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace engine {

class Motion;
class Node;

/// The handle of a tween, which plays by itself from the moment it is made: once, out-quad, in game time, unless it is
/// told otherwise. It goes on while its node is inactive. A handle may be kept for ever; once the tween is over, or
/// if there never was one, every call does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Motion& motion);

  Tween Eased(Ease ease) const;
  Tween Delayed(double seconds) const;
  /// Plays `count` times in all, each time from the same start value.
  Tween Repeated(int count) const;
  Tween Forever() const;
  Tween InRealTime() const;
  /// Ends it, without completing, when `owner` is destroyed. Name the object that its callbacks use.
  Tween OwnedBy(Owner owner) const;
  /// Makes a value tween or a sequence one of the tweens of `node`, as a tween that moves the node is already.
  Tween BoundTo(Node& node) const;
  /// What to do on completion.
  Tween Then(std::function<void()> callback) const;

  /// Not yet completed or killed; it may be paused.
  bool IsAlive() const;
  void Pause() const;
  void Resume() const;
  /// Ends it where it is. It does not complete.
  void Kill() const;
  /// Jumps to the end and completes, within this call.
  void Complete() const;

  /// Waits until it is over, and answers whether this wait saw it complete.
  Task<bool> operator co_await() const;

 protected:
  Motion* Find() const;

 private:
  friend class Sequence;

  Ref<Object> motion_;
};

/// Tweens, pauses and calls on one line of time; linear and in game time unless told otherwise. A tween that is added
/// keeps its ease, delay, repeats and callback, but from then on plays and ends with the sequence only. The sequence
/// ends, without completing, if it comes to a tween whose node or owner is gone.
class Sequence : public Tween {
 public:
  /// Starts an empty sequence. Keep it in a `Tween`.
  Sequence();

  /// Plays `tween` after everything so far.
  Sequence Append(Tween tween) const;
  /// Plays `tween` from the same moment as the last one appended.
  Sequence Join(Tween tween) const;
  Sequence Wait(double seconds) const;
  /// Calls after everything so far.
  Sequence Call(std::function<void()> callback) const;
  /// Calls at a time counted from the start of the sequence.
  Sequence CallAt(double seconds, std::function<void()> callback) const;
};

/// Each of these starts a tween. It reads its start value when it begins to play, after any delay.
namespace tween {

/// In place of a duration: the tween lasts as long as its way takes at this many units a second.
struct Speed {
  double unitsPerSecond;
};

/// A duration in seconds, or a `Speed`.
struct Pace {
  Pace(double duration) : seconds(duration) {}
  Pace(Speed speed) : unitsPerSecond(speed.unitsPerSecond) {}

  double seconds = 0;
  double unitsPerSecond = 0;
};

enum class Axis { X, Y, Z };

Tween Move(Node& node, Vec3 to, Pace pace);
Tween MoveLocal(Node& node, Vec3 to, Pace pace);
/// These two leave the other axes to whoever else moves the node.
Tween Move(Node& node, Axis axis, float to, Pace pace);
Tween MoveLocal(Node& node, Axis axis, float to, Pace pace);
/// Goes from where the node is through world `points`, along straight segments and evenly by distance.
Tween MoveAlong(Node& node, std::vector<Vec3> points, Pace pace);

Tween Scale(Node& node, Vec3 to, Pace pace);
Tween Scale(Node& node, float to, Pace pace);

/// Each angle takes the short way round, and half a turn goes the way of its sign.
Tween Rotate(Node& node, Vec3 degrees, Pace pace);
Tween RotateLocal(Node& node, Vec3 degrees, Pace pace);
/// Turns the forward axis towards a world point, as seen from where the turn begins.
Tween LookAt(Node& node, Vec3 point, double seconds);

/// Drives a float, double, Vec2, Vec3 or Color through `set`, from what `get` answers.
template <class T>
Tween Property(std::type_identity_t<std::function<T()>> get, T to, Pace pace,
               std::type_identity_t<std::function<void(T)>> set);

/// The same from a given value.
template <class T>
Tween Value(T from, std::type_identity_t<T> to, Pace pace, std::type_identity_t<std::function<void(T)>> set) {
  return Property<T>([from] { return from; }, to, pace, std::move(set));
}

/// These two concern the node's own tweens, not those that are part of a sequence, and cost nothing if it has none.
void KillAll(const Node& node);
void CompleteAll(const Node& node);

/// How many tweens and sequences are alive.
int LiveCount();

}  // namespace tween
}  // namespace engine
