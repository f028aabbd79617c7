#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/save_file.h"

namespace engine {

/// The save files of the running `App`; a slot. They are read once and written by a thread of their own.
class SaveStore {
 public:
  SaveStore();
  ~SaveStore();

  /// The same file for the same name, as long as the `App` runs. A missing one is empty until it is synced.
  SaveFile& Open(std::string_view name);
  /// The form in which the files that are opened from now on are written. Either form can always be read.
  void SetDefaultCompression(Compression compression) { defaultCompression_ = compression; }

  /// Makes one all-or-nothing commit of every sync and deletion inside `syncs`. If that throws, none is written.
  void Commit(const std::function<void()>& syncs);

  /// How many commits have been made; the speed figures leave the steps that save out.
  int Commits() const { return commits_; }

  /// Logs the saves that have failed, a failure that repeats only once.
  void Step();
  /// Returns when everything that has been synced is on the disk, or has been logged as failed.
  void Wait();
  /// Waits as the game ends. If the last commit failed, says what is lost and what to do about it.
  void Finish();
  /// The real time since the first of the failures in a row that the last commit belongs to; 0 if it succeeded.
  double FailingFor() const;

 private:
  friend class SaveFile;
  struct Backend;

  void Submit(const std::string& name, SaveSnapshot snapshot);

  /// Made when the first file is opened.
  std::unique_ptr<Backend> backend_;
  std::map<std::string, SaveFile, std::less<>> files_;
  /// The snapshots of the commit under way.
  std::optional<SaveSnapshots> group_;
  Compression defaultCompression_ = Compression::None;
  int commits_ = 0;
  /// Since when, and why, commits have been failing.
  std::optional<double> failingSince_;
  std::string lastFailure_;
};

}  // namespace engine
