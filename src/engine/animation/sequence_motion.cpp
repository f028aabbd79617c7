/*
 * Plays the parts and calls of a sequence from one list. Append, Join and CallAt add entries,
 * which also stretch the duration; Apply turns progress into a time and plays each unfinished
 * entry up to it. Rewinding and ending are passed on to the parts.
 */
#include "engine/animation/sequence_motion.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void SequenceMotion::Append(Motion& part) {
  lastAppendedAt_ = duration;
  Join(part);
}

void SequenceMotion::Join(Motion& part) {
  if (part.passes == kEndless || part.unitsPerSecond > 0) {
    throw std::logic_error("A tween in a sequence needs a duration: it cannot be endless or go by speed.");
  }
  part.inSequence = true;
  // After a part of 1 second, appending one of 2 seconds gives it 1 to 3, and a part joined next
  // starts at 1 too.
  Insert({lastAppendedAt_, lastAppendedAt_ + part.Length(), &part, nullptr});
}

void SequenceMotion::CallAt(double time, std::function<void()> callback) {
  Insert({time, time, nullptr, std::move(callback)});
}

void SequenceMotion::Insert(Entry entry) {
  duration = std::max(duration, entry.end);
  // Places an entry behind those with the same end, so calls at one time run in the order they
  // were added.
  const auto place = std::ranges::upper_bound(entries_, entry.end, {}, &Entry::end);
  entries_.insert(place, std::move(entry));
}

void SequenceMotion::Apply(float progress) {
  const double time = Clamp01(progress) * duration;
  for (size_t i = 0; i < entries_.size() && !IsOver(); ++i) {
    if (entries_[i].done || entries_[i].start > time + kTimeTolerance) continue;
    const Motion* part = entries_[i].part.Get();
    if (IsOrphaned() || (part != nullptr && part->IsOrphaned())) return Kill();
    if (part != nullptr && !entries_[i].part->PlayTo(time - entries_[i].start)) continue;
    // Marked before the callback, which may insert entries and so shift this one to another index.
    entries_[i].done = true;
    // A copy, since the callback may add to the sequence.
    if (const auto callback = part != nullptr ? part->onComplete : entries_[i].callback) Guarded(callback);
  }
}

void SequenceMotion::OnRewind() {
  for (Entry& entry : entries_) {
    entry.done = false;
    if (entry.part) entry.part->Rewind();
  }
}

void SequenceMotion::OnEnd() {
  for (const Entry& entry : entries_) {
    if (entry.part) entry.part->Kill();
  }
}

}  // namespace engine
