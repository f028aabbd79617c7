/*
 * Ends tasks and runs queued deliveries, in both cases from a list that is emptied first.
 */
#include "engine/base/task.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace engine {

detail::TaskOutcome::~TaskOutcome() {
  if (error && !seen) LogException(error);
}

void detail::TaskOutcome::Finish() {
  done = true;
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void detail::TaskOutcome::Check() {
  if (!done) throw std::logic_error("Asked for the result of a task that is still running; await it first.");
  seen = true;
  if (error) std::rethrow_exception(error);
}

void Deliveries::Step() {
  // What a delivery adds while it runs waits for the next call, so this loop ends.
  for (const auto& deliver : std::exchange(queue_, {})) deliver();
}

}  // namespace engine
