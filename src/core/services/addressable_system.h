#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {
class Node;
}

namespace game {

/// Loads assets by address or label. An address is loaded once in a run, and all who ask share the result, also if
/// that is a failure.
class AddressableSystem {
 public:
  /// Brings the catalogue up; loads wait for that.
  static engine::Task<> Initialize();

  template <engine::AssetKind T>
  static engine::Task<engine::Asset<T>> LoadAsset(std::string assetName) {
    Loads& loads = DicAssetLoaded();
    if (!loads.contains(assetName)) loads.emplace(assetName, engine::Slot<engine::Assets>().Load<T>(assetName));
    co_return co_await FindLoad<T>(assetName);
  }

  /// An asset that has been asked for before; throws for any other. If it is still on its way, it is loaded now.
  template <engine::AssetKind T>
  static engine::Asset<T> LoadAssetSync(std::string_view assetName) {
    const auto load = FindLoad<T>(assetName);
    return load.IsDone() ? load.Result() : engine::Slot<engine::Assets>().Get<T>(assetName);
  }

  /// Loads a prefab and makes one instance of it, below `parent` or at the top of the scene.
  static engine::Task<engine::Ref<engine::Node>> Instantiate(std::string assetName,
                                                             engine::Ref<engine::Node> parent = nullptr);

  /// Loads all at once, and answers with the assets in the order of their addresses.
  template <engine::AssetKind T>
  static engine::Task<std::vector<engine::Asset<T>>> PreloadAssets(std::vector<std::string> addresses) {
    std::vector<engine::Task<engine::Asset<T>>> loads;
    loads.reserve(addresses.size());
    for (const std::string& address : addresses) loads.push_back(LoadAsset<T>(address));
    std::vector<engine::Asset<T>> assets;
    assets.reserve(loads.size());
    for (const auto& load : loads) assets.push_back(co_await load);
    co_return assets;
  }

  template <engine::AssetKind T>
  static engine::Task<std::vector<engine::Asset<T>>> PreloadAssets(std::string label) {
    co_return co_await PreloadAssets<T>(GetLocationsByLabel<T>(label));
  }

  /// The addresses of the assets of one kind under a label; none before the catalogue is up. An unknown label throws.
  template <engine::AssetKind T>
  static std::vector<std::string> GetLocationsByLabel(std::string_view label) {
    const auto& assets = engine::Slot<engine::Assets>();
    return assets.HasCatalogue() ? assets.Labelled<T>(label) : std::vector<std::string>();
  }

  /// Those who hold a released asset keep it; the next to ask starts a new load.
  static void ReleaseAsset(const std::string& assetName);
  static void ReleaseAssetAll();

 private:
  /// Each holds the `Task<Asset<T>>` of whichever kind was asked for first.
  struct Loads : std::map<std::string, std::any, std::less<>> {};

  static Loads& DicAssetLoaded() { return engine::Slot<Loads>(); }
  static const std::any& FindAnyLoad(std::string_view assetName);

  template <class T>
  static engine::Task<engine::Asset<T>> FindLoad(std::string_view assetName) {
    if (const auto* load = std::any_cast<engine::Task<engine::Asset<T>>>(&FindAnyLoad(assetName))) return *load;
    throw engine::DataError(engine::Fill("'{0}' was not loaded as a {1}.", assetName, engine::TypeName<T>()));
  }
};

}  // namespace game
