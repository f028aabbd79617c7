#pragma once

// The rows of the home base's five tables. What the player has of them is saved in the profile.

#include <string>

#include "engine/assets/sprite.h"

namespace game {

/// What each attribute gives at one level and costs to reach it, and how hard weed of that level is.
struct UpgradeData {
  static void Describe(engine::Fields<UpgradeData>& fields);

  /// The level.
  int ResID = 0;
  int Level = 0;
  int WeedHardness = 0;
  int Power = 0;
  int PowerPrice = 0;
  int Speed = 0;
  int SpeedrPrice = 0;
  int FanSize = 0;
  int FanSizePrice = 0;
  float FanSizeScale = 0;
  int FanSpeed = 0;
  int FanSpeedPrice = 0;
  float FanSpeedScale = 0;
  int BackpackCapacityPrice = 0;
  /// These two are crossed: the first buys vehicle capacity, the second vehicle speed.
  int TruckSpeedPrice = 0;
  int TruckCapacityPrice = 0;
  int TruckFansizePrice = 0;
  int TotalCoin = 0;
  int TotalCount = 0;
};

enum class PriceType { Gem };
enum class ResType { Truck, Skin };

/// A vehicle or skin of the shop.
struct ShopItem {
  static void Describe(engine::Fields<ShopItem>& fields);

  bool IsBought() const;
  void SetIsBought(bool value) const;

  /// Its index within its kind.
  int ResID = 0;
  int Price = 0;
  game::PriceType PriceType = game::PriceType::Gem;
  std::string TextureName;
  game::ResType ResType = game::ResType::Truck;
  /// Not a column; the panel fills it in.
  engine::Asset<engine::Sprite> Sprite;
};

/// An entry of the weed album.
struct AlbumItem {
  static void Describe(engine::Fields<AlbumItem>& fields);

  bool IsUnlock() const;
  void SetIsUnlock(bool value) const;

  int ResID = 0;
  std::string WeedName;
  std::string TextureName;
  /// Not a column; the panel fills it in.
  engine::Asset<engine::Sprite> Sprite;
};

/// A level of the album's income bonus.
struct AlbumGain {
  static void Describe(engine::Fields<AlbumGain>& fields);

  int Level = 0;
  /// A term of the language files.
  std::string Title;
  /// The entries that it takes to go on to the next level.
  int CollectCount = 0;
  float Gain = 0;
};

/// A level of the licence track. A reward cell holds numbers joined by "_"; the n-th type goes with the n-th count.
struct WeedLicenseItem {
  static void Describe(engine::Fields<WeedLicenseItem>& fields);

  bool IsGetNomalReward() const;
  void SetIsGetNomalReward(bool value) const;
  bool IsGetSpeacialReward() const;
  void SetIsGetSpeacialReward(bool value) const;

  int ResID = 0;
  int WeedCount = 0;
  std::string NomalRewardType;
  std::string NomalRewardCount;
  std::string SpeacialRewardType;
  std::string SpeacialRewardCount;
};

}  // namespace game
