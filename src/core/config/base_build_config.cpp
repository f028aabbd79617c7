#include "core/config/base_build_config.h"

#include <algorithm>
#include <array>

#include "core/config/csv_serializer.h"
#include "core/config/game_config_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/helper.h"
#include "core/framework/weed_color_config.h"
#include "core/save/player_data.h"
#include "core/services/addressable_system.h"

namespace game {
namespace {

constexpr int kBackpackAttribute = 4;
constexpr int kFirstGateLevel = 10;
constexpr size_t kAlbumPreviewSize = 5;
/// By the number of refills.
constexpr std::array kGasGains{0.0f, 0.1f, 0.2f, 0.3f};

template <class Item>
std::vector<std::string> TextureNames(const std::vector<Item>& items, size_t most) {
  std::vector<std::string> names(std::min(most, items.size()));
  for (size_t i = 0; i < names.size(); ++i) names[i] = items[i].TextureName;
  return names;
}

}  // namespace

void BaseBuildConfig::InitUpgradeConfig(const engine::TextAsset& table) {
  UpgradeDatas = CSVSerializer::Deserialize<UpgradeData>(table);
}

void BaseBuildConfig::InitShopItems(const engine::TextAsset& table) {
  ShopItems = CSVSerializer::Deserialize<ShopItem>(table);
}

void BaseBuildConfig::InitAlbumItems(const engine::TextAsset& table) {
  const auto rows = CSVSerializer::Deserialize<AlbumItem>(table);
  AlbumItems.clear();
  for (int id = 0; id < kAlbumSize; ++id) {
    AlbumItems.push_back({.ResID = id,
                          .WeedName = id < std::ssize(rows) ? rows[id].WeedName : fmt::format("Weed_{}", id),
                          .TextureName = std::to_string(id + 1)});
  }
}

void BaseBuildConfig::InitAlbumGains(const engine::TextAsset& table) {
  AlbumGains = CSVSerializer::Deserialize<AlbumGain>(table);
}

void BaseBuildConfig::InitWeedLicenseItems(const engine::TextAsset& table) {
  WeedLicenseItems = CSVSerializer::Deserialize<WeedLicenseItem>(table);
}

engine::Task<> BaseBuildConfig::InitSpriteConfigs(std::vector<std::string> names) {
  const auto sprites = co_await AddressableSystem::PreloadAssets<engine::Sprite>(names);
  for (size_t i = 0; i < names.size(); ++i) AddSprite(names[i], sprites[i]);
}

engine::Task<> BaseBuildConfig::InitSpriteAtlasConfigs(std::vector<std::string> addresses) {
  const auto atlases = co_await AddressableSystem::PreloadAssets<engine::SpriteAtlas>(std::move(addresses));
  for (const auto& atlas : atlases) {
    for (const auto& sprite : atlas->CopyAll()) {
      sprite->name = Helper::ParseName(sprite->name);
      AddSprite(sprite->name, sprite);
    }
  }
  engine::LogInfo("targetSpritesDic holds {} sprites.", targetSpritesDic.size());
}

UpgradeData BaseBuildConfig::operator[](int level) const {
  const auto row = std::ranges::find(UpgradeDatas, level, &UpgradeData::ResID);
  return row != UpgradeDatas.end() ? *row : UpgradeData();
}

std::vector<std::string> BaseBuildConfig::GetShopItemsSpNames() const {
  return TextureNames(ShopItems, ShopItems.size());
}

std::vector<std::string> BaseBuildConfig::GetAlbumItemsSpNames() const {
  return TextureNames(AlbumItems, kAlbumPreviewSize);
}

float BaseBuildConfig::CurrentAlbumGain() const { return GetAlbumGainByID(PlayerData::AlbumEarningsLevel()).Gain; }

float BaseBuildConfig::CurrentGasGain() {
  return PlayerData::IsCanGetGasEarnings() ? GetGainByVideoCount(PlayerData::GasEarningsVideoCount()) : 0;
}

float BaseBuildConfig::GetGainByVideoCount(int count) {
  return kGasGains[std::clamp<int>(count, 0, kGasGains.size() - 1)];
}

int BaseBuildConfig::GetWeedLevelByColor(int currentLevel, std::string_view color) {
  const auto& levels = WeedColorConfig::weedLevelConfig;
  const auto base = levels.find(color);
  if (base == levels.end()) throw std::out_of_range(fmt::format("No weed has the colour '{}'.", color));
  constexpr int kIslandsPerRound = GameStaticConfig::IslandCount;
  const int round = currentLevel / kIslandsPerRound - (currentLevel % kIslandsPerRound == 0 ? 1 : 0);
  return std::min(static_cast<int>(levels.size()) * round + base->second, GameConfigManager::Instance()->MaxWeedLevel);
}

bool BaseBuildConfig::IsShowMax(int index) {
  return index != kBackpackAttribute && PlayerData::GetUitimateItemByIndex(index);
}

bool BaseBuildConfig::IsHideFifthBarItem() {
  for (int index = 0; index <= kBackpackAttribute; ++index) {
    if (PlayerData::GetUpgradeItemByIndex(index) < kFirstGateLevel) return false;
  }
  return true;
}

void BaseBuildConfig::AddSprite(const std::string& name, const engine::Asset<engine::Sprite>& sprite) {
  if (!targetSpritesDic.emplace(name, sprite).second) {
    throw engine::DataError(fmt::format("The home base is given the sprite '{}' twice.", name));
  }
}

}  // namespace game
