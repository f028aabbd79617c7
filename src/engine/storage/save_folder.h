#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/disk.h"
#include "engine/storage/stored_value.h"

namespace engine {

/// The save files as they lie on the disk, each beside its backup. It changes any number of them all or not at all,
/// wherever it is cut short; docs/saves.md says how. One thread may use it at a time.
class SaveFolder {
 public:
  /// Completes or discards a commit that the last run left unfinished. Main thread only.
  SaveFolder(Disk& disk, Disk::Path path);

  /// The values of a file, or of its backup if need be; nothing if neither is sound. Main thread only.
  std::optional<StoredValues> Read(const std::string& name);
  /// If this throws, the next start finds the files either all as they were or all as they were to be.
  void Commit(const SaveSnapshots& snapshots);
  /// What the player should be told of the commits since the last call, beyond their failures.
  std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

 private:
  /// A file's bytes; nothing stands for no file.
  using Content = std::optional<std::string>;

  enum class Leftovers { None, Completed, Discarded };

  std::optional<StoredValues> ReadCopy(const std::string& fileName, std::string& bytes);
  Content ReadBytes(const std::string& fileName);
  bool BackupMatches(const std::string& name, const std::string& bytes);
  void MoveDamagedAside();
  void MoveLeftoversAside();
  void Stage(const std::string& fileName, const Content& content);
  /// Puts the staged files in place if the commit mark is there, and removes them if it is not.
  Leftovers Settle();

  Disk& disk_;
  Disk::Path path_;
  /// What the files that are known to match their backups hold, as a digest; empty where neither exists.
  std::map<std::string, std::string> digests_;
  /// Nothing is written until these are out of the way.
  std::set<std::string> damaged_;
  std::vector<std::string> notices_;
};

}  // namespace engine
