/*
 * Implements the handles through which tweens are set up and controlled. Each call looks the
 * motion up, does nothing if it is gone, and otherwise changes the motion itself, so copies of a
 * handle act on the same tween. A Sequence is such a handle too, whose motion is a SequenceMotion.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/sequence_motion.h"
#include "engine/animation/tweens.h"

namespace engine {
namespace {

// Unchecked; it holds because Sequence's only own constructor adds a SequenceMotion.
SequenceMotion& AsSequence(Motion& motion) { return static_cast<SequenceMotion&>(motion); }

}  // namespace

Tween::Tween(Motion& motion) : motion_(&motion) {}

// Motion is only declared in the header, so the handle refers to an Object. The cast back holds
// because the constructor takes a Motion.
Motion* Tween::Find() const { return static_cast<Motion*>(motion_.Get()); }

Tween Tween::Eased(Ease ease) const {
  if (Motion* motion = Find()) motion->ease = ease;
  return *this;
}

Tween Tween::Delayed(double seconds) const {
  if (Motion* motion = Find()) motion->delay = seconds;
  return *this;
}

Tween Tween::Repeated(int count) const {
  // Zero and negative counts play once, so even -1, the value of kEndless, does not repeat for
  // ever here.
  if (Motion* motion = Find()) motion->passes = std::max(count, 1);
  return *this;
}

Tween Tween::Forever() const {
  if (Motion* motion = Find()) motion->passes = Motion::kEndless;
  return *this;
}

Tween Tween::InRealTime() const {
  if (Motion* motion = Find()) motion->timeBase = TimeBase::Real;
  return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
  if (Motion* motion = Find()) motion->owner = owner;
  return *this;
}

Tween Tween::BoundTo(Node& node) const {
  if (Motion* motion = Find()) Slot<Tweens>().Bind(*motion, node);
  return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
  if (Motion* motion = Find()) motion->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsAlive() const { return Find() != nullptr && !Find()->IsOrphaned(); }

void Tween::Pause() const {
  if (Motion* motion = Find()) motion->paused = true;
}

void Tween::Resume() const {
  if (Motion* motion = Find()) motion->paused = false;
}

void Tween::Kill() const {
  if (Motion* motion = Find()) motion->Kill();
}

void Tween::Complete() const {
  if (Motion* motion = Find()) motion->Complete();
}

Task<bool> Tween::operator co_await() const {
  if (Motion* motion = Find()) return motion->Ending();
  // With no motion left the answer is false at once, even if the tween had completed before.
  const Completion<bool> over;
  over.Finish(false);
  return over.GetTask();
}

Sequence::Sequence() : Tween(Slot<Tweens>().Add(std::make_unique<SequenceMotion>())) {}

Sequence Sequence::Append(Tween tween) const {
  // If `tween` is already over, nothing is added, and a later Join still starts with the part
  // appended before.
  if (Find() != nullptr && tween.Find() != nullptr) AsSequence(*Find()).Append(*tween.Find());
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (Find() != nullptr && tween.Find() != nullptr) AsSequence(*Find()).Join(*tween.Find());
  return *this;
}

Sequence Sequence::Wait(double seconds) const {
  // Only moves the end: at a duration of 2, waiting 0.5 makes the next appended part start at 2.5,
  // while Join still goes by the last appended one.
  if (Motion* motion = Find()) motion->duration += seconds;
  return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
  return Find() != nullptr ? CallAt(Find()->duration, std::move(callback)) : *this;
}

Sequence Sequence::CallAt(double seconds, std::function<void()> callback) const {
  if (Motion* motion = Find()) AsSequence(*motion).CallAt(seconds, std::move(callback));
  return *this;
}

void tween::KillAll(const Node& node) {
  for (const Ref<Motion> motion : Slot<Tweens>().Of(node)) {
    if (motion) motion->Kill();
  }
}

void tween::CompleteAll(const Node& node) {
  for (const Ref<Motion> motion : Slot<Tweens>().Of(node)) {
    // Completing one motion runs its callback, which may end others, so each is checked just
    // before its turn.
    if (motion) motion->Complete();
  }
}

int tween::LiveCount() { return Slot<Tweens>().LiveCount(); }

}  // namespace engine
