/*
 * Takes queued events up to the first that turns the held state over and leaves the rest for later
 * steps, so a press and release between two steps are still seen one after the other.
 */
#include "engine/ui/pointer.h"

namespace engine {

void Pointer::Step() {
  changed_ = false;
  while (!events_.empty() && !changed_) {
    const Event event = events_.front();
    events_.pop_front();
    position_ = event.position;
    changed_ = event.kind == (held_ ? Event::Kind::Release : Event::Kind::Press);
  }
  held_ = held_ != changed_;
}

}  // namespace engine
