#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider;

/// Finds the colliders near a place. It keeps no pairs, so whatever stands still in it costs nothing.
class ColliderTree {
 public:
  struct Leaf;

  ColliderTree();
  ~ColliderTree();

  Leaf* Insert(Collider& collider, const Bounds& bounds);
  void Remove(Leaf* leaf);
  /// Appends the colliders whose bounds meet `bounds`.
  void Find(const Bounds& bounds, std::vector<Collider*>& found) const;

 private:
  struct Nodes;

  std::unique_ptr<Nodes> nodes_;
};

}  // namespace engine
