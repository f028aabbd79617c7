#pragma once

#include <future>
#include <utility>

#include "engine/base/task.h"

namespace engine {

/// Runs a short job on another thread, where it must not touch the scene or any slot. The next step waits for the
/// result if it has to, so that a run repeats exactly however the threads are scheduled.
template <class Job>
auto RunOnWorker(Job job) {
  return Slot<Deliveries>().Add(
      [result = std::async(std::launch::async, std::move(job)).share()] { return result.get(); });
}

}  // namespace engine
