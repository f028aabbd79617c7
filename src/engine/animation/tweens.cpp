/*
 * Advances motions in the order they were added and finds them by node. One vector owns them;
 * beside it, each slot of a node id heads a list linked through olderOnNode_, newest first. Bind
 * puts a motion on its list, and Step takes finished ones off just before they are destroyed.
 */
#include "engine/animation/tweens.h"

#include <algorithm>

namespace engine {

// Motions are objects, so their table has to be the older slot and outlive this one.
Tweens::Tweens() { Slot<ObjectTable>(); }

Motion& Tweens::Add(std::unique_ptr<Motion> motion) { return *motions_.emplace_back(std::move(motion)); }

void Tweens::Bind(Motion& motion, Node& node) {
  if (motion.node.Id() != ObjectId{}) return;
  const size_t slot = node.Id().slot;
  if (slot >= newestOnNode_.size()) newestOnNode_.resize(slot + 1);
  motion.node = &node;
  motion.olderOnNode_ = std::exchange(newestOnNode_[slot], &motion);
}

void Tweens::Unbind(const Motion& motion) {
  if (motion.node.Id() == ObjectId{}) return;
  Motion** link = &newestOnNode_[motion.node.Id().slot];
  while (*link != &motion) link = &(*link)->olderOnNode_;
  *link = motion.olderOnNode_;
}

std::vector<Ref<Motion>> Tweens::Of(const Node& node) const {
  std::vector<Ref<Motion>> found;
  if (node.Id().slot >= newestOnNode_.size()) return found;
  for (Motion* motion = newestOnNode_[node.Id().slot]; motion != nullptr; motion = motion->olderOnNode_) {
    // The list goes by slot alone, so the whole id must match to leave out motions of another node
    // that had the same slot.
    if (motion->node.Id() == node.Id() && !motion->inSequence) found.emplace_back(motion);
  }
  std::ranges::reverse(found);
  return found;
}

int Tweens::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(motions_, [](const auto& motion) { return !motion->IsOver(); }));
}

void Tweens::Step() {
  const auto& clock = Slot<Clock>();
  // Motions that callbacks add meanwhile wait for the next step.
  for (size_t i = 0, count = motions_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // Looked up by index, since an Add from a callback may reallocate the vector; the motion
    // itself stays where it is.
    Motion& motion = *motions_[i];
    if (!motion.IsOver() && !motion.inSequence) motion.Advance(clock.Delta(motion.timeBase));
  }
  std::erase_if(motions_, [this](const auto& motion) {
    if (motion->IsOver()) Unbind(*motion);
    return motion->IsOver();
  });
}

}  // namespace engine
