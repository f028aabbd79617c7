#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Knows where every collider is, and tells components when a body's colliders enter and leave others.
class Physics {
 public:
  /// Frees bodies that are inside walls, then sends the exits and after them the enters, the oldest colliders first.
  void Step();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Notes that a collider has changed. Nothing is done until somebody looks, so a pool may churn for free.
  void Queue(Collider& collider);

  /// Adds the solids within `bounds` to `walls`, except those that are part of `body`.
  void FindWalls(const Bounds& bounds, Node& body, Walls& walls);

 private:
  /// One stay of a collider in the world.
  struct Party {
    /// Null once that stay is over.
    Collider* Get() const;
    bool operator==(const Party& other) const { return stay == other.stay; }
    std::strong_ordering operator<=>(const Party& other) const { return stay <=> other.stay; }

    uint64_t stay;
    Ref<Collider> collider;
  };

  struct Contact {
    bool IsCurrent() const { return older.Get() != nullptr && younger.Get() != nullptr; }
    std::strong_ordering operator<=>(const Contact&) const = default;

    Party older;
    Party younger;
  };

  void FileQueued();
  void File(Collider& collider);
  void Unfile(Collider& collider);
  void FreeBodies();
  /// Everything that touches now, in order.
  std::vector<Contact> FindContacts();
  void FindContactsOf(Collider& part, std::vector<Contact>& contacts);
  static void Notify(const Contact& contact, void (Component::*hook)(Node&));

  ColliderTree solids_;
  ColliderTree triggers_;
  std::vector<Ref<Collider>> queued_;
  /// The filed colliders that belong to a body.
  std::vector<Collider*> bodyParts_;
  std::vector<Contact> contacts_;
  std::vector<Collider*> nearby_;
  uint64_t stays_ = 0;
};

}  // namespace engine
