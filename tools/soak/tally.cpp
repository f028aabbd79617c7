/*
 * Counts runs and failures under one mutex, so that threads can report at once; an empty text
 * marks a pass, and failures past the first few still count but leave no reason.
 */
#include "soak/tally.h"

#include <fmt/core.h>

namespace soak {

void Tally::Add(const std::string& failure) {
  const std::scoped_lock lock(mutex_);
  ++runs_;
  if (failure.empty()) return;
  ++failures_;
  if (reasons_.size() < kReasonsShown) reasons_.push_back(failure);
}

void Tally::Print() const {
  const std::scoped_lock lock(mutex_);
  fmt::print("{}: {} run, {} failed\n", what_, runs_, failures_);
  if (runs_ == 0) fmt::print("  nothing ran\n");
  for (const std::string& reason : reasons_) fmt::print("  {}\n", reason);
  std::fflush(stdout);
}

int Tally::Failures() const {
  const std::scoped_lock lock(mutex_);
  return runs_ == 0 ? 1 : failures_;
}

}  // namespace soak
