#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/task.h"

namespace engine {

/// A loaded asset, shared by all who asked for it.
template <class T>
using Asset = std::shared_ptr<T>;

struct EarlyParse;

/// The file of one asset. Its address is the file's name less the suffix of its kind, whichever folder it lies in.
struct AssetFile {
  std::string address;
  /// The path below the asset folder, for messages.
  std::string name;
  std::filesystem::path path;
  /// Set for the files that `Assets::ParseAhead` has taken on.
  std::shared_ptr<EarlyParse> early;

  std::string Bytes() const;
  Data Yaml() const;
};

/// A kind of asset names the endings of its files in `kSuffixes`. It is made by `static T Load(const AssetFile&)` or,
/// lacking that, read from YAML through its field table.
template <class T>
concept AssetKind = requires { T::kSuffixes; };

/// A table or other text, as it stands in its file.
struct TextAsset {
  static constexpr std::array kSuffixes{".csv"};
  static TextAsset Load(const AssetFile& file) { return {file.name, file.Bytes()}; }

  std::string name;
  std::string text;
};

/// Finds assets by address or label, loads each once and keeps it. Failures are `DataError`s.
class Assets {
 public:
  /// Lists the host's asset folder.
  Assets();
  /// Adds a folder whose files take the place of earlier ones of the same name.
  void Mount(const std::filesystem::path& folder);
  /// Has other threads parse the YAML files of some folders, so that loading them later takes less of a step.
  void ParseAhead(std::span<const char* const> folders);

  /// Brings the catalogue up, which lets `Load` begin.
  Task<> OpenCatalogue();
  bool HasCatalogue() const { return catalogueOpen_.GetTask().IsDone(); }

  /// Finishes in a later step, or at once if the asset is loaded already.
  template <AssetKind T>
  Task<Asset<T>> Load(std::string address) {
    co_await catalogueOpen_.GetTask();
    if (IsLoaded(address, KindOf<T>())) co_return Get<T>(address);
    co_return co_await Slot<Deliveries>().Add([this, address] { return Get<T>(address); });
  }

  /// Loads here and now. This is how one asset gets the others that it names.
  template <AssetKind T>
  Asset<T> Get(std::string_view address) {
    return std::static_pointer_cast<T>(Get(address, KindOf<T>()));
  }

  template <AssetKind T>
  bool Exists(std::string_view address) const {
    return FindFile(address, T::kSuffixes) != nullptr;
  }

  /// Forgets what was loaded from an address; those who hold it keep it.
  void Release(std::string_view address);

  /// The addresses of the assets of one kind under a label of labels.yaml, in the order of their paths.
  template <AssetKind T>
  std::vector<std::string> Labelled(std::string_view label) const {
    return Addresses(PathsOfLabel(label), T::kSuffixes);
  }

  /// The addresses of the assets of one kind whose path starts with `folder`.
  template <AssetKind T>
  std::vector<std::string> InFolder(const std::string& folder = "") const {
    return Addresses({folder}, T::kSuffixes);
  }

 private:
  using Suffixes = std::span<const char* const>;
  using Key = std::pair<std::string, std::type_index>;

  struct Kind {
    std::type_index type;
    Suffixes suffixes;
    std::shared_ptr<void> (*load)(const AssetFile&);
  };

  template <AssetKind T>
  static Kind KindOf() {
    return {typeid(T), T::kSuffixes, [](const AssetFile& file) -> std::shared_ptr<void> {
              if constexpr (requires { T::Load(file); }) {
                return std::make_shared<T>(T::Load(file));
              } else {
                return std::make_shared<T>(ReadAs<T>(file.Yaml()));
              }
            }};
  }

  std::shared_ptr<void> Get(std::string_view address, const Kind& kind);
  bool IsLoaded(const std::string& address, const Kind& kind) const { return loaded_.contains({address, kind.type}); }
  const AssetFile* FindFile(std::string_view address, Suffixes suffixes) const;
  std::vector<std::string> PathsOfLabel(std::string_view label) const;
  std::vector<std::string> Addresses(const std::vector<std::string>& pathStarts, Suffixes suffixes) const;

  std::map<std::string, AssetFile, std::less<>> filesByName_;
  std::map<Key, std::shared_ptr<void>> loaded_;
  std::set<Key> loading_;
  Completion<> catalogueOpen_;
  std::vector<std::jthread> parsers_;
};

/// In content, an address; or, for a kind with a field table, the asset written out in place.
template <AssetKind T>
struct Codec<Asset<T>> {
  static void Read(const Data& data, Asset<T>& asset, const Reading& reading) {
    asset = nullptr;
    if (data.kind == Data::Kind::Null) return;
    if constexpr (Described<T>) {
      if (data.kind == Data::Kind::Map) {
        asset = std::make_shared<T>(ReadAs<T>(data, reading));
        return;
      }
    }
    auto& assets = Slot<Assets>();
    if (!assets.Exists<T>(data.AsText())) data.Fail(Fill("there is no {0} '{1}'", TypeName<T>(), data.text));
    asset = assets.Get<T>(data.text);
  }
  static void Write(JsonWriter& json, const Asset<T>&) { json.Null(); }
};

}  // namespace engine
