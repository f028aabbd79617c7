/*
 * Opens save files, gathers their syncs into groups and passes the groups to a background writer.
 * A sync arrives through `Submit`, which goes by way of `Commit` and so either joins the group
 * under way or makes one of its own. Results come back later as reports, which `Step` turns into
 * log entries and into the record of how long saving has been failing.
 */
#include "engine/storage/save_store.h"

#include "engine/base/clock.h"
#include "engine/base/host.h"
#include "engine/base/log.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/save_writer.h"

namespace engine {

// The order of the members matters. The folder is built from the path and the disk above it, and
// the writer, being last, is destroyed first, so its thread ends while the folder still exists.
struct SaveStore::Backend {
  explicit Backend(const Host& host) : path(host.saveFolder), folder(host.disk ? *host.disk : systemDisk, path) {}

  Disk::Path path;
  Disk systemDisk;
  SaveFolder folder;
  SaveWriter writer{folder};
};

// Defined here, as is the destructor, because `unique_ptr` needs the complete `Backend` to delete
// it.
SaveStore::SaveStore() = default;

SaveStore::~SaveStore() = default;

SaveFile& SaveStore::Open(std::string_view name) {
  if (const auto found = files_.find(name); found != files_.end()) return found->second;
  // Dots are kept for the store's own suffixes.
  if (name.empty() || name.find_first_of("./") != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("'{}' cannot name a save file; leave out dots and slashes.", name));
  }
  if (!backend_) backend_ = std::make_unique<Backend>(CurrentHost());
  // The writer's thread must be idle before this thread may read from the folder.
  Wait();
  const std::string fileName(name);
  // A map never moves its elements, so references handed out earlier stay valid as more files are
  // opened.
  return files_.try_emplace(fileName, fileName, defaultCompression_, backend_->folder.Read(fileName)).first->second;
}

void SaveStore::Commit(const std::function<void()>& syncs) {
  // A nested call adds to the outer group, which is submitted when the outermost call ends.
  if (group_) return syncs();
  ++commits_;
  group_.emplace();
  try {
    syncs();
  } catch (...) {
    group_.reset();
    throw;
  }
  SaveSnapshots snapshots = *std::exchange(group_, std::nullopt);
  if (!snapshots.empty()) backend_->writer.Submit(std::move(snapshots));
}

void SaveStore::Step() {
  if (!backend_) return;
  SaveWriter::Report report = backend_->writer.TakeReport();
  for (const std::string& notice : report.notices) LogAlert("{}", notice);
  for (std::string& failure : report.failures) {
    // A retry that fails for the same reason stays quiet until a success clears `lastFailure_`.
    if (failure == lastFailure_) continue;
    LogAlert("The game could not be saved ({}). The last save is whole, and the next will try again.", failure);
    lastFailure_ = std::move(failure);
  }
  if (report.failing) {
    if (!failingSince_) failingSince_ = RealTime();
    return;
  }
  if (std::exchange(failingSince_, std::nullopt)) LogAlert("The game is saved again.");
  lastFailure_.clear();
}

void SaveStore::Wait() {
  if (backend_) backend_->writer.Wait();
  Step();
}

void SaveStore::Finish() {
  Wait();
  if (!failingSince_) return;
  LogAlert(
      "The game could not be saved as it closed ({}); the next start goes on from the last save that could be written. "
      "For the saves to work again, see that what this names can be replaced: that it is not locked, read-only or a "
      "folder, and that the disk has room. The save folder is {}.",
      lastFailure_, backend_->path.string());
}

double SaveStore::FailingFor() const { return failingSince_ ? RealTime() - *failingSince_ : 0; }

void SaveStore::Submit(const std::string& name, SaveSnapshot snapshot) {
  Commit([&] { group_->insert_or_assign(name, std::move(snapshot)); });
}

}  // namespace engine
