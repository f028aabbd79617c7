/*
 * Maps file names to files, loads assets from them on demand and caches each under its address and
 * type. Mount fills the table, ParseAhead hands some YAML files to worker threads, and Get runs
 * the loader of the wanted kind, which may call Get again for assets it names. Workers and loaders
 * meet in EarlyParse, where whoever comes second waits for the first or finds the work done.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "engine/base/host.h"

namespace engine {

namespace fs = std::filesystem;

/// A file that is parsed by whichever thread comes to it first.
struct EarlyParse {
  void Run(const AssetFile& file) {
    std::call_once(once, [&] {
      try {
        data = Data::FromYaml(file.Bytes(), file.name);
      } catch (const DataError&) {
        // Catching the error in here counts the call as done; if it escaped, the flag would stay
        // unset and the next Run would parse again.
        data.reset();  // Whoever loads the file parses it again, and is told.
      }
    });
  }

  std::once_flag once;
  std::optional<Data> data;
};

std::string AssetFile::Bytes() const {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(name + ": cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Data AssetFile::Yaml() const {
  if (early) {
    early->Run(*this);
    // The early result is given away once; a further call finds nothing and parses the file
    // afresh.
    if (auto data = std::exchange(early->data, std::nullopt)) return std::move(*data);
  }
  return Data::FromYaml(Bytes(), name);
}

Assets::Assets() { Mount(CurrentHost().assetFolder); }

void Assets::Mount(const fs::path& folder) {
  std::map<std::string, AssetFile, std::less<>> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const AssetFile file{.name = entry.path().lexically_relative(folder).generic_string(), .path = entry.path()};
    // The key is the bare file name, so a/x.png and b/x.png in one folder collide. The table is
    // still untouched when this throws.
    const auto [other, isNew] = files.emplace(entry.path().filename().string(), file);
    if (!isNew) throw DataError(fmt::format("{}: has the same address as {}", file.name, other->second.name));
  }
  // Moves over only the names that the new folder lacks, so its own entries win.
  files.merge(filesByName_);
  filesByName_ = std::move(files);
}

void Assets::ParseAhead(std::span<const char* const> folders) {
  for (const char* folder : folders) {
    std::vector<AssetFile> files;
    for (auto& [fileName, file] : filesByName_) {
      if (!file.name.starts_with(folder) || !fileName.ends_with(".yaml")) continue;
      // Set before the copy below, so that the table's entry and the worker's copy share one
      // parse.
      file.early = std::make_shared<EarlyParse>();
      files.push_back(file);
    }
    parsers_.emplace_back([files = std::move(files)](const std::stop_token& stop) {
      for (const AssetFile& file : files) {
        if (!stop.stop_requested()) file.early->Run(file);
      }
    });
  }
}

Task<> Assets::OpenCatalogue() {
  if (HasCatalogue()) co_return;
  co_await NextStep();
  catalogueOpen_.Finish();
}

void Assets::Release(std::string_view address) {
  std::erase_if(loaded_, [address](const auto& entry) { return entry.first.first == address; });
}

std::shared_ptr<void> Assets::Get(std::string_view address, const Kind& kind) {
  const Key key(address, kind.type);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;

  const AssetFile* listed = FindFile(address, kind.suffixes);
  if (listed == nullptr) throw DataError(fmt::format("There is no asset '{}{}'.", address, kind.suffixes.front()));
  AssetFile file = *listed;
  file.address = address;

  // A key stays in loading_ while its loader runs. If A gets B and B gets A, the second insert of
  // A fails, and the cycle ends in an error instead of endless recursion.
  if (!loading_.insert(key).second) throw DataError(file.name + ": needs itself in order to load");
  try {
    loaded_.emplace(key, kind.load(file));
  } catch (...) {
    // Left in place, the key would make a later attempt look like a cycle.
    loading_.erase(key);
    throw;
  }
  loading_.erase(key);
  return loaded_.at(key);
}

const AssetFile* Assets::FindFile(std::string_view address, Suffixes suffixes) const {
  // Earlier suffixes win: with both star.svg and star.png in the table, the sprite "star" comes
  // from the drawing.
  for (const char* suffix : suffixes) {
    const auto found = filesByName_.find(std::string(address) + suffix);
    if (found != filesByName_.end()) return &found->second;
  }
  return nullptr;
}

std::vector<std::string> Assets::PathsOfLabel(std::string_view label) const {
  const AssetFile* file = FindFile("labels", std::array{".yaml"});
  const Data labels = file != nullptr ? file->Yaml() : Data();
  const Data* paths = labels.Find(label);
  if (paths == nullptr) throw DataError(fmt::format("labels.yaml: there is no label '{}'", label));
  return ReadAs<std::vector<std::string>>(*paths);
}

std::vector<std::string> Assets::Addresses(const std::vector<std::string>& pathStarts, Suffixes suffixes) const {
  // Sorts by path, whereas the table is sorted by file name. The views point into the table, which
  // does not change here.
  std::map<std::string_view, std::string_view> addressesByPath;
  for (const auto& [fileName, file] : filesByName_) {
    if (std::ranges::none_of(pathStarts, [&file](const auto& start) { return file.name.starts_with(start); })) continue;
    for (const std::string_view suffix : suffixes) {
      if (fileName.ends_with(suffix)) addressesByPath[file.name] = {fileName.data(), fileName.size() - suffix.size()};
    }
  }
  std::vector<std::string> addresses;
  addresses.reserve(addressesByPath.size());
  for (const auto& entry : addressesByPath) addresses.emplace_back(entry.second);
  return addresses;
}

}  // namespace engine
