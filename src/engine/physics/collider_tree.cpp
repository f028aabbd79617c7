/*
 * Wraps Bullet's bounding volume tree, with each leaf carrying a pointer to its collider. `Leaf`
 * is an opaque name for Bullet's node, so the handle from `Insert` must go back to the tree that
 * gave it, and just once.
 */
#include "engine/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<Collider*>& list) : found(list) {}

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*>& found;
};

}  // namespace

struct ColliderTree::Nodes : btDbvt {};

ColliderTree::ColliderTree() : nodes_(std::make_unique<Nodes>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf* ColliderTree::Insert(Collider& collider, const Bounds& bounds) {
  return reinterpret_cast<Leaf*>(nodes_->insert(VolumeOf(bounds), &collider));
}

void ColliderTree::Remove(Leaf* leaf) { nodes_->remove(reinterpret_cast<btDbvtNode*>(leaf)); }

// Compares bounds alone, so a caller that needs real contact must test the shapes itself. What
// `found` already holds is kept.
void ColliderTree::Find(const Bounds& bounds, std::vector<Collider*>& found) const {
  Collector collector(found);
  nodes_->collideTV(nodes_->m_root, VolumeOf(bounds), collector);
}

}  // namespace engine
