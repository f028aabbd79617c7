#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace soak {

/// What one check ran and how much of it failed, with the first few reasons. Threads may add to it at once.
class Tally {
 public:
  explicit Tally(std::string what) : what_(std::move(what)) {}

  void Pass() { Add(""); }
  void Fail(const std::string& why) { Add(why.empty() ? "(no reason given)" : why); }
  /// One line, then the reasons.
  void Print() const;
  /// A check that ran nothing proved nothing, and counts as one failure.
  int Failures() const;

 private:
  static constexpr size_t kReasonsShown = 5;

  void Add(const std::string& failure);

  mutable std::mutex mutex_;
  std::string what_;
  int runs_ = 0;
  int failures_ = 0;
  std::vector<std::string> reasons_;
};

}  // namespace soak
