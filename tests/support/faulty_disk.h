#pragma once

#include <chrono>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/disk.h"

namespace test {

/// The real disk, until it is told to be slow or to fail. Change and read it only while no save is being written.
class FaultyDisk : public engine::Disk {
 public:
  static constexpr int kForever = std::numeric_limits<int>::max();

  /// Lets `after` more changes through and fails the `times` that follow; if the first is a write, it is torn.
  /// Failing for ever leaves on the disk what a kill at that point would.
  void Fail(int after = 0, int times = kForever);
  void Heal() { Fail(0, 0); }

  std::optional<std::string> Read(const Path& file) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void FlushFolder(const Path& folder) override;

  /// Every change that was tried, such as "write NAME.next".
  std::vector<std::string> changes;
  /// Names of files that, as if locked, can be neither written, renamed nor removed, nor replaced by a rename.
  std::set<std::string> stuck;
  /// The names of files that this process may not read, as if their permissions had been taken away.
  std::set<std::string> unreadable;
  int failures = 0;
  std::chrono::milliseconds flushTime{};

 private:
  bool FailsNow(std::string change);
  void Check(std::string change);
  void CheckNotStuck(const Path& file) const;

  int untilFailure_ = 0;
  int failuresLeft_ = 0;
};

}  // namespace test
