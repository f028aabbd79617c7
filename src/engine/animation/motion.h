#pragma once

#include <functional>
#include <optional>

#include "engine/animation/ease.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace engine {

/// What is behind a `Tween`: its timing and its ending. A subclass says what changes.
class Motion : public Object {
 public:
  static constexpr int kEndless = -1;

  /// Moves on by the time of one step.
  void Advance(double seconds);
  /// Shows the state `time` seconds after the start, delay included; true if that is the end.
  bool PlayTo(double time);
  /// Makes ready to be played from the start again, with the start values that it has read.
  void Rewind();
  void Complete();
  void Kill() { End(false); }

  bool IsOver() const { return over_; }
  /// Its node or its owner has been destroyed.
  bool IsOrphaned() const { return owner.IsGone() || (node.Id() != ObjectId{} && !node); }
  /// From the start to the end, of a motion that is not endless.
  double Length() const { return delay + duration * passes; }
  Task<bool> Ending();

  Ref<Node> node;
  Owner owner;
  double delay = 0;
  double duration = 0;
  /// If not zero, the duration follows from this when the motion begins.
  double unitsPerSecond = 0;
  int passes = 1;
  Ease ease = Ease::OutQuad;
  TimeBase timeBase = TimeBase::Game;
  bool paused = false;
  bool inSequence = false;
  std::function<void()> onComplete;

 protected:
  /// Reads the start value, and answers how long the way is.
  virtual double Begin() { return 0; }
  /// `progress` is eased, so it may lie a little outside 0 to 1.
  virtual void Apply(float progress) = 0;
  virtual void OnRewind() {}
  virtual void OnEnd() {}

 private:
  friend class Tweens;

  void BeginOnce();
  void End(bool completed);

  double time_ = 0;
  int passesDone_ = 0;
  bool begun_ = false;
  bool over_ = false;
  Motion* olderOnNode_ = nullptr;
  std::optional<Completion<bool>> ending_;
};

}  // namespace engine
