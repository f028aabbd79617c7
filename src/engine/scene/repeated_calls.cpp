/*
 * Keeps a list of timed calls, which Step makes by method name once game time reaches them. Cancel
 * only clears an entry's target, and Step erases such entries after its walk, so a call may cancel
 * others without shifting the indices.
 */
#include "engine/scene/repeated_calls.h"

#include "engine/scene/component.h"

namespace engine {

void RepeatedCalls::Add(Component& target, std::string_view method, double delay, double interval) {
  entries_.push_back({&target, std::string(method), GameTime() + delay, interval});
}

void RepeatedCalls::Cancel(const Component& target, std::string_view method) {
  for (Entry& entry : entries_) {
    if (entry.target.Id() == target.Id() && entry.method == method) entry.target = nullptr;
  }
}

void RepeatedCalls::Step() {
  // A call may add entries, so the list is walked by index.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.target || GameTime() < entry.nextTime - kTimeTolerance) continue;
    // Counting from the due time avoids drift.
    entry.nextTime += entry.interval;
    // The entry is copied because the call may add entries and move the list.
    Guarded([entry] { entry.target->Call(entry.method); });
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.target; });
}

}  // namespace engine
