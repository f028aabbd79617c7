#pragma once

#include <memory>
#include <vector>

#include "engine/animation/motion.h"

namespace engine {

/// Owns the motions behind all tweens and advances them in the order in which they were made.
class Tweens {
 public:
  Tweens();

  Motion& Add(std::unique_ptr<Motion> motion);
  /// Makes a motion one of those of `node`, unless it has a node already.
  void Bind(Motion& motion, Node& node);
  /// The motions of a node that are not part of a sequence, the oldest first.
  std::vector<Ref<Motion>> Of(const Node& node) const;
  int LiveCount() const;

  void Step();

 private:
  void Unbind(const Motion& motion);

  /// Motions that are over stay until the next sweep, so a callback may end any of them.
  std::vector<std::unique_ptr<Motion>> motions_;
  /// By the slot of a node's id: the head of a list of its motions.
  std::vector<Motion*> newestOnNode_;
};

}  // namespace engine
