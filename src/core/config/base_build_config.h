#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/base_build_rows.h"
#include "core/framework/singleton.h"

namespace game {

/// The tables of the home base, the sprites of its panels, and the small rules that follow from them.
class BaseBuildConfig : public Singleton<BaseBuildConfig> {
 public:
  static constexpr int kAlbumSize = 75;

  void InitUpgradeConfig(const engine::TextAsset& table);
  void InitShopItems(const engine::TextAsset& table);
  /// The table only supplies names; the album always has `kAlbumSize` entries.
  void InitAlbumItems(const engine::TextAsset& table);
  void InitAlbumGains(const engine::TextAsset& table);
  void InitWeedLicenseItems(const engine::TextAsset& table);

  /// These two load sprites into `targetSpritesDic`, and fail at a name that is there already.
  engine::Task<> InitSpriteConfigs(std::vector<std::string> names);
  engine::Task<> InitSpriteAtlasConfigs(std::vector<std::string> addresses);

  /// The upgrade row of a level; all zeros if there is none.
  UpgradeData operator[](int level) const;
  const AlbumItem& GetAlbumItemByID(int id) const { return AlbumItems.at(id); }
  const AlbumGain& GetAlbumGainByID(int level) const { return AlbumGains.at(level); }
  std::vector<std::string> GetShopItemsSpNames() const;
  /// Those of the first five entries.
  std::vector<std::string> GetAlbumItemsSpNames() const;

  /// What the album and the gas station add to the income multiplier.
  float CurrentAlbumGain() const;
  static float CurrentGasGain();
  static float GetGainByVideoCount(int count);

  /// Every twenty islands the colours move on to the next thirteen levels. An unknown colour throws.
  static int GetWeedLevelByColor(int currentLevel, std::string_view color);

  /// Whether an attribute waits at its gate.
  static bool IsShowMax(int index);
  /// Whether all five attributes on foot have reached their first gate.
  static bool IsHideFifthBarItem();

  std::vector<AlbumItem> AlbumItems;
  std::vector<AlbumGain> AlbumGains;
  std::map<std::string, engine::Asset<engine::Sprite>> targetSpritesDic;
  std::vector<ShopItem> ShopItems;
  std::vector<UpgradeData> UpgradeDatas;
  std::vector<WeedLicenseItem> WeedLicenseItems;

 private:
  void AddSprite(const std::string& name, const engine::Asset<engine::Sprite>& sprite);
};

}  // namespace game
