#include "engine/base/ref.h"

#include <stdexcept>

namespace engine {

ObjectId ObjectTable::Add(Object* object) {
  if (free_.empty()) {
    free_.push_back(static_cast<uint32_t>(entries_.size()));
    entries_.emplace_back();
  }
  const uint32_t slot = free_.back();
  free_.pop_back();
  entries_[slot].object = object;
  return {slot, entries_[slot].generation};
}

void ObjectTable::Remove(ObjectId id) {
  if (Find(id) == nullptr) return;
  entries_[id.slot] = {nullptr, id.generation + 1};
  free_.push_back(id.slot);
}

void ThrowNullRef() { throw std::logic_error("Followed a reference that was never set or whose object is destroyed."); }

}  // namespace engine
