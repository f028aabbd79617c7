/*
 * Ties the rows of the home base tables to their column names, and keeps what the player owns in
 * the saved profile. Each Describe pairs a column's text with the member that receives it, which
 * lets generic code such as CSVSerializer fill a row without knowing its type. The ownership
 * methods hold no state: they build a key from the row and go straight to PlayerData::Storage(),
 * so the row must be filled first.
 */
#include "core/config/base_build_rows.h"

#include <fmt/core.h>

#include "core/save/player_data.h"

namespace game {

namespace {

/// Shop items and album entries share these keys.
std::string StoreKey(const std::string& name) { return "Store_" + name; }
// Level 3 gives "NomalReward3", and the other track "SpeacialReward3". The spelling is part of the
// saved data: with a changed prefix, rewards already collected would no longer be found.
std::string NomalRewardKey(int level) { return fmt::format("NomalReward{}", level); }
std::string SpeacialRewardKey(int level) { return fmt::format("SpeacialReward{}", level); }

}  // namespace

// CSVSerializer compares these texts with the header exactly, so "SpeedrPrice" must be spelt the
// same in both. A text that matches no column raises no error there and leaves the member at its
// default.
void UpgradeData::Describe(engine::Fields<UpgradeData>& fields) {
  fields("ResID", &UpgradeData::ResID);
  fields("Level", &UpgradeData::Level);
  fields("WeedHardness", &UpgradeData::WeedHardness);
  fields("Power", &UpgradeData::Power);
  fields("PowerPrice", &UpgradeData::PowerPrice);
  fields("Speed", &UpgradeData::Speed);
  fields("SpeedrPrice", &UpgradeData::SpeedrPrice);
  fields("FanSize", &UpgradeData::FanSize);
  fields("FanSizePrice", &UpgradeData::FanSizePrice);
  fields("FanSizeScale", &UpgradeData::FanSizeScale);
  fields("FanSpeed", &UpgradeData::FanSpeed);
  fields("FanSpeedPrice", &UpgradeData::FanSpeedPrice);
  fields("FanSpeedScale", &UpgradeData::FanSpeedScale);
  fields("BackpackCapacityPrice", &UpgradeData::BackpackCapacityPrice);
  fields("TruckSpeedPrice", &UpgradeData::TruckSpeedPrice);
  fields("TruckCapacityPrice", &UpgradeData::TruckCapacityPrice);
  fields("TruckFansizePrice", &UpgradeData::TruckFansizePrice);
  fields("TotalCoin", &UpgradeData::TotalCoin);
  fields("TotalCount", &UpgradeData::TotalCount);
}

void ShopItem::Describe(engine::Fields<ShopItem>& fields) {
  fields("ResID", &ShopItem::ResID);
  fields("Price", &ShopItem::Price);
  fields("PriceType", &ShopItem::PriceType);
  fields("TextureName", &ShopItem::TextureName);
  fields("ResType", &ShopItem::ResType);
}

// Keyed by texture and not by ResID, which counts within a kind: truck 0 and skin 0 would
// otherwise share one flag.
bool ShopItem::IsBought() const { return PlayerData::Storage().Load<bool>(StoreKey(TextureName)); }

// Const because only the profile changes, so other copies of the row see the new value too.
void ShopItem::SetIsBought(bool value) const { PlayerData::Storage().Save(StoreKey(TextureName), value); }

void AlbumItem::Describe(engine::Fields<AlbumItem>& fields) {
  fields("ResID", &AlbumItem::ResID);
  fields("WeedName", &AlbumItem::WeedName);
  fields("TextureName", &AlbumItem::TextureName);
}

// The key comes from WeedName, so an entry can change its texture and stay unlocked.
bool AlbumItem::IsUnlock() const { return PlayerData::Storage().Load<bool>(StoreKey(WeedName)); }

void AlbumItem::SetIsUnlock(bool value) const { PlayerData::Storage().Save(StoreKey(WeedName), value); }

void AlbumGain::Describe(engine::Fields<AlbumGain>& fields) {
  fields("Level", &AlbumGain::Level);
  fields("Title", &AlbumGain::Title);
  fields("CollectCount", &AlbumGain::CollectCount);
  fields("Gain", &AlbumGain::Gain);
}

void WeedLicenseItem::Describe(engine::Fields<WeedLicenseItem>& fields) {
  fields("ResID", &WeedLicenseItem::ResID);
  fields("WeedCount", &WeedLicenseItem::WeedCount);
  // The reward cells stay text because one may hold several numbers: types "1_3" with counts
  // "50_2" mean 50 of type 1 and 2 of type 3.
  fields("NomalRewardType", &WeedLicenseItem::NomalRewardType);
  fields("NomalRewardCount", &WeedLicenseItem::NomalRewardCount);
  fields("SpeacialRewardType", &WeedLicenseItem::SpeacialRewardType);
  fields("SpeacialRewardCount", &WeedLicenseItem::SpeacialRewardCount);
}

bool WeedLicenseItem::IsGetNomalReward() const { return PlayerData::Storage().Load<bool>(NomalRewardKey(ResID)); }

void WeedLicenseItem::SetIsGetNomalReward(bool value) const {
  PlayerData::Storage().Save(NomalRewardKey(ResID), value);
}

bool WeedLicenseItem::IsGetSpeacialReward() const { return PlayerData::Storage().Load<bool>(SpeacialRewardKey(ResID)); }

void WeedLicenseItem::SetIsGetSpeacialReward(bool value) const {
  PlayerData::Storage().Save(SpeacialRewardKey(ResID), value);
}

}  // namespace game
