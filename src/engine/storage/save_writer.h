#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/stored_value.h"

namespace engine {

class SaveFolder;

/// The thread that commits snapshots. Whatever piles up while the disk is busy, or could not be written, joins the
/// next commit, the newest snapshot of each file winning.
class SaveWriter {
 public:
  explicit SaveWriter(SaveFolder& folder);
  /// Finishes what has been submitted.
  ~SaveWriter();

  void Submit(SaveSnapshots snapshots);
  /// Returns when the thread is idle. The folder is then the caller's until the next `Submit`.
  void Wait();
  /// What the commits that ended since the last call have to say.
  struct Report {
    std::vector<std::string> notices;
    /// Why commits failed.
    std::vector<std::string> failures;
    /// Whether the last commit that ended, then or earlier, failed.
    bool failing = false;
  };
  Report TakeReport();

 private:
  void Run();

  SaveFolder& folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  SaveSnapshots waiting_;
  Report report_;
  bool requested_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
