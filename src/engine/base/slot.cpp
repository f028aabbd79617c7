/*
 * Each type gets an index the first time it is asked for. `byType_` finds its object by that
 * index, while `byAge_` owns the objects in the order in which their constructors finished.
 */
#include "engine/base/slot.h"

#include <stdexcept>

#include "engine/base/host.h"
#include "engine/base/ref.h"

namespace engine {

Slots::Slots(Host& host) : host_(host) {
  if (current_ != nullptr) throw std::logic_error("An App is already running; destroy it before making another.");
  current_ = this;
  Get<ObjectTable>();  // The oldest goes last, so every other destructor can still follow a Ref.
}

Slots::~Slots() {
  // `byType_` keeps its pointer until the object is gone, and whatever a destructor makes anew
  // joins the end of `byAge_` and goes next.
  while (!byAge_.empty()) {
    Entry youngest = std::move(byAge_.back());
    byAge_.pop_back();
    youngest.object.reset();
    byType_[youngest.index] = nullptr;
  }
  current_ = nullptr;
}

size_t Slots::NextIndex() {
  static size_t typesSeen = 0;
  return typesSeen++;
}

void Slots::Adopt(size_t index, std::shared_ptr<void> object) {
  if (index >= byType_.size()) byType_.resize(index + 1);
  byType_[index] = object.get();
  byAge_.push_back({index, std::move(object)});
}

Host& CurrentHost() { return Slots::Current().GetHost(); }

}  // namespace engine
