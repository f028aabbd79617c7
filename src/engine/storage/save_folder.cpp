#include "engine/storage/save_folder.h"

#include <algorithm>
#include <system_error>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/storage/save_format.h"

namespace engine {
namespace {

constexpr const char* kBackup = ".backup";
/// Suffixes of the staged files: the next content of a file, and an empty sign that it is to go.
constexpr const char* kNext = ".next";
constexpr const char* kDrop = ".drop";
/// While this empty file exists, the staged files are complete and count as the truth.
constexpr const char* kCommitMark = "COMMIT";

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

bool IsStaged(const std::string& name) { return name.ends_with(kNext) || name.ends_with(kDrop); }

/// A name beside the file's that nothing uses, and that the game never touches again.
std::string AsideName(const std::vector<std::string>& names, const std::string& fileName) {
  int number = 1;
  const auto aside = [&] { return fmt::format("{}.damaged-{}", fileName, number); };
  while (Has(names, aside())) ++number;
  return aside();
}

std::string DigestOf(const std::optional<std::string>& content) { return content ? Sha1Hex(*content) : ""; }

/// For a step that is worth trying now but is repeated by the next commit, which reports it if it fails again.
template <class Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const std::system_error&) {
  }
}

}  // namespace

SaveFolder::SaveFolder(Disk& disk, Disk::Path path) : disk_(disk), path_(std::move(path)) {
  Attempt([this] {
    const Leftovers leftovers = Settle();
    if (leftovers == Leftovers::Completed) LogAlert("The last save was interrupted; it has now been completed.");
    if (leftovers == Leftovers::Discarded) LogAlert("The last save was interrupted; the one before it is used.");
  });
  for (const std::string& notice : TakeNotices()) LogAlert("{}", notice);
}

std::optional<StoredValues> SaveFolder::Read(const std::string& name) {
  std::string bytes;
  std::optional<StoredValues> values = ReadCopy(name, bytes);
  if (values) {
    if (BackupMatches(name, bytes)) {
      digests_[name] = Sha1Hex(bytes);
    } else {
      // The next commit writes a new backup; a damaged one is kept, as any other damaged file is.
      std::string backup;
      ReadCopy(name + kBackup, backup);
    }
  } else {
    const bool isAside = damaged_.contains(name);
    values = ReadCopy(name + kBackup, bytes);
    if (values) LogAlert("The save file {} is {}; its backup is used.", name, isAside ? "set aside" : "missing");
  }
  Attempt([this] { MoveDamagedAside(); });
  return values;
}

std::optional<StoredValues> SaveFolder::ReadCopy(const std::string& fileName, std::string& bytes) {
  const auto setAside = [&](std::string_view why, std::string_view cause) {
    LogAlert("The save file {} {} ({}); it is set aside.", (path_ / fileName).string(), why, cause);
    damaged_.insert(fileName);
    return std::nullopt;
  };
  try {
    Content content = ReadBytes(fileName);
    if (!content) return std::nullopt;
    bytes = std::move(*content);
    return DecodeSave(bytes);
  } catch (const std::system_error& error) {
    return setAside("cannot be read", error.code().message());
  } catch (const DataError& error) {
    return setAside("cannot be used", error.what());
  }
}

// The mark is still there if the disk would not let the commit be completed.
SaveFolder::Content SaveFolder::ReadBytes(const std::string& fileName) {
  const std::vector<std::string> names = disk_.List(path_);
  const bool committing = Has(names, kCommitMark);
  if (committing && Has(names, fileName + kDrop)) return std::nullopt;
  return disk_.Read(path_ / (committing && Has(names, fileName + kNext) ? fileName + kNext : fileName));
}

bool SaveFolder::BackupMatches(const std::string& name, const std::string& bytes) {
  bool matches = false;
  Attempt([&] { matches = ReadBytes(name + kBackup) == bytes; });
  return matches;
}

void SaveFolder::Commit(const SaveSnapshots& snapshots) {
  std::map<std::string, Content> changes;
  for (const auto& [name, snapshot] : snapshots) {
    Content content;
    if (snapshot.values) content = EncodeSave(*snapshot.values, snapshot.compression);
    const auto known = digests_.find(name);
    if (known == digests_.end() || known->second != DigestOf(content)) changes[name] = std::move(content);
  }
  if (changes.empty()) return;

  Settle();
  MoveDamagedAside();
  try {
    for (const auto& [name, content] : changes) {
      digests_.erase(name);
      Stage(name, content);
      Stage(name + kBackup, content);
    }
    disk_.FlushFolder(path_);
    disk_.Write(path_ / kCommitMark, "");
  } catch (const std::system_error&) {
    Attempt([this] { Settle(); });  // Gives a full disk its room back.
    throw;
  }
  Settle();
  for (const auto& [name, content] : changes) digests_[name] = DigestOf(content);
}

void SaveFolder::MoveDamagedAside() {
  while (!damaged_.empty()) {
    const std::vector<std::string> names = disk_.List(path_);
    const std::string& fileName = *damaged_.begin();
    if (Has(names, fileName)) disk_.Rename(path_ / fileName, path_ / AsideName(names, fileName));
    damaged_.erase(damaged_.begin());
  }
}

// Only the game's own plain files can be renamed into place or removed: a folder left under one of the commit's names,
// say, would stop every commit from then on.
void SaveFolder::MoveLeftoversAside() {
  const std::vector<std::string> names = disk_.List(path_);
  for (const std::string& name : names) {
    const bool inTheWay = name == kCommitMark || IsStaged(name) || Has(names, name + kNext) || Has(names, name + kDrop);
    if (!inTheWay || disk_.IsPlainFile(path_ / name)) continue;
    const std::string aside = AsideName(disk_.List(path_), name);
    disk_.Rename(path_ / name, path_ / aside);
    notices_.push_back(
        fmt::format("{} stood in the way of the saves, and has been set aside as {}.", (path_ / name).string(), aside));
  }
}

void SaveFolder::Stage(const std::string& fileName, const Content& content) {
  disk_.Write(path_ / (fileName + (content ? kNext : kDrop)), content ? std::string_view(*content) : "");
}

SaveFolder::Leftovers SaveFolder::Settle() {
  MoveLeftoversAside();
  std::vector<std::string> names = disk_.List(path_);
  const bool committed = Has(names, kCommitMark);
  std::erase_if(names, std::not_fn(IsStaged));
  if (!committed) {
    for (const std::string& name : names) disk_.Remove(path_ / name);
    return names.empty() ? Leftovers::None : Leftovers::Discarded;
  }

  disk_.FlushFolder(path_);
  for (const std::string& name : names) {
    const Disk::Path target = (path_ / name).replace_extension();
    if (name.ends_with(kNext)) {
      disk_.Rename(path_ / name, target);
    } else {
      disk_.Remove(target);
      disk_.Remove(path_ / name);
    }
  }
  disk_.FlushFolder(path_);
  disk_.Remove(path_ / kCommitMark);
  // A mark that came back after a power cut would vouch for the half-written files of the next commit.
  disk_.FlushFolder(path_);
  return Leftovers::Completed;
}

}  // namespace engine
