#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/slot.h"

namespace engine {

class Object;

/// Names one object for good: a place in the table and which occupant of that place is meant.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 names nothing.

  friend auto operator<=>(ObjectId, ObjectId) = default;
};

/// Finds the living object that an id names.
class ObjectTable {
 public:
  ObjectId Add(Object* object);
  void Remove(ObjectId id);
  Object* Find(ObjectId id) const {
    return id.slot < entries_.size() && entries_[id.slot].generation == id.generation ? entries_[id.slot].object
                                                                                      : nullptr;
  }
  size_t LiveCount() const { return entries_.size() - free_.size(); }

 private:
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };

  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
};

/// Base of whatever a `Ref` can point at, and of whatever can own timers, tweens, coroutines and listeners.
class Object {
 public:
  Object() : id_(Slot<ObjectTable>().Add(this)) {}
  virtual ~Object() { Retire(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  /// True between an object's destruction and the end of that step, while its memory is still there.
  bool IsDestroyed() const { return Slot<ObjectTable>().Find(id_) == nullptr; }

 protected:
  /// From here on every `Ref` to this object reads null.
  void Retire() { Slot<ObjectTable>().Remove(id_); }

 private:
  ObjectId id_;
};

[[noreturn]] void ThrowNullRef();

/// A pointer that reads null once its object is destroyed. Following a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object != nullptr ? object->Id() : ObjectId{}) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(Ref<Derived> other) : id_(other.Id()) {}

  T* Get() const { return static_cast<T*>(Slot<ObjectTable>().Find(id_)); }
  T& operator*() const {
    T* object = Get();
    if (object == nullptr) ThrowNullRef();
    return *object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Slot<ObjectTable>().Find(id_) != nullptr; }
  ObjectId Id() const { return id_; }

  friend bool operator==(Ref a, Ref b) { return a.id_ == b.id_ || (!a && !b); }

 private:
  ObjectId id_;
};

/// The object whose destruction ends something. Without one, that thing lasts as long as the `App`.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object) : id_(object != nullptr ? object->Id() : ObjectId{}) {}

  bool IsGone() const { return id_ != ObjectId{} && Slot<ObjectTable>().Find(id_) == nullptr; }

  friend auto operator<=>(Owner, Owner) = default;

 private:
  ObjectId id_;
};

}  // namespace engine
