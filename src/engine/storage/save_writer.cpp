/*
 * Runs the folder's commits on one thread, with a mutex and one condition variable for both
 * directions. Submitted snapshots gather in `waiting_`; the thread takes them all, commits them
 * unlocked and leaves the outcome in `report_`.
 */
#include "engine/storage/save_writer.h"

#include <algorithm>
#include <iterator>

#include "engine/storage/save_folder.h"

namespace engine {

SaveWriter::SaveWriter(SaveFolder& folder) : folder_(folder), thread_(&SaveWriter::Run, this) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SaveWriter::Submit(SaveSnapshots snapshots) {
  {
    const std::lock_guard lock(mutex_);
    // `merge` keeps entries that are already there, so new snapshots win: a new A joined with an
    // old A and B gives the new A and the old B.
    snapshots.merge(waiting_);
    waiting_.swap(snapshots);
    requested_ = true;
  }
  changed_.notify_all();
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !requested_ && !writing_; });
}

SaveWriter::Report SaveWriter::TakeReport() {
  const std::lock_guard lock(mutex_);
  return std::exchange(report_, {.failing = report_.failing});
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return requested_ || stopping_; });
    // Testing the request before the stop lets a last submission be written before the thread
    // ends.
    if (!std::exchange(requested_, false)) return;
    SaveSnapshots snapshots = std::exchange(waiting_, {});
    writing_ = true;
    lock.unlock();
    try {
      folder_.Commit(snapshots);
      snapshots.clear();
      lock.lock();
      report_.failing = false;
    } catch (const std::exception& error) {
      lock.lock();
      report_.failures.emplace_back(error.what());
      report_.failing = true;
      // Snapshots submitted meanwhile win over the failed ones. `requested_` is not set here, so
      // the retry waits for the next `Submit`.
      waiting_.merge(snapshots);
    }
    std::ranges::move(folder_.TakeNotices(), std::back_inserter(report_.notices));
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
