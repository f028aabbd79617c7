#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/big_number.h"
#include "core/framework/booster_type.h"
#include "engine/storage/save_file.h"

namespace game {

/// The game-wide saved values, and the loop that writes all save files to disk. Every getter returns a copy, so a
/// changed list or map has to be set again.
class ArchiveSystem {
 public:
  static constexpr std::string_view SystemArchiveFilePath = "SYSTEM_ARCHIVE_DATA";

  /// A value is saved under the name of its key.
  enum class ArchiveKeys {
    DollarAmount,
    DiamondAmount,
    LastQuitTime,
    IncomeGainEnableTime,
    BoostersInGame,
    BoosterRandomInGame,
    Music,
    Sound,
    Vibration,
    CurrentLevel,
    MaxLevel,
    AdsRemoved,
    MaxFanSize,
    DrugDealerPack,
    StarterPack,
    SpecialPack,
    Revenue100,
    MaxCapacity,
    MaxPower,
    WeedSaleAmount,
    Rated,
    IslandCutProgress,
    BoosterFreeObtained,
    BoosterFreeTimes,
    FrameRate,
    FirstLoginDateTime,
    SignTimes,
    MuseumUnlock,
    GasStationUnlock,
    MachineAreaUpgradeForm,
  };
  using Key = ArchiveKeys;
  using Boosters = std::vector<BoosterType>;
  using BoosterEndTimes = std::map<BoosterType, engine::DateTime>;
  using BoosterCounts = std::map<BoosterType, int>;

  /// Opens and repairs the save files and starts the save loop. Until then every read and write throws.
  static void Initialize();
  /// Writes all save files, in one all-or-nothing commit.
  static void SyncStorage();
  /// What puts the island's field and the tutorial into their files at each sync. The field sets it, so that the
  /// saves need nothing of the field.
  static void SetFieldCover(std::function<void()> cover);
  /// Writes this file and those of the profile, without the island's field.
  static void RealSync();
  static void SyncSelf();

  template <class T>
  static T Load(Key key, T defaultValue = {}) {
    return Storage().Load(engine::NameOf(key), std::move(defaultValue));
  }
  template <class T>
  static void Save(Key key, T value) {
    Storage().Save(engine::NameOf(key), std::move(value));
  }

  // Balances. An amount that is negative or not finite is refused, and one above its limit (`SaveLimits`) stops there.
  static BigNumber DollarAmount() { return BigNumber(Load<double>(Key::DollarAmount)); }
  static void SetDollarAmount(BigNumber amount);
  static int DiamondAmount() { return Load<int>(Key::DiamondAmount); }
  static void SetDiamondAmount(int amount);

  // Islands, numbered from 1, and what they unlock.
  static int CurrentLevel() { return Load(Key::CurrentLevel, 1); }
  static void SetCurrentLevel(int level);
  static int MaxLevel() { return Load(Key::MaxLevel, 1); }
  static void SetMaxLevel(int level) { Save(Key::MaxLevel, level); }
  static float IslandCutProgress() { return Load<float>(Key::IslandCutProgress); }
  static void SetIslandCutProgress(float value);
  static bool MuseumUnlock() { return Load<bool>(Key::MuseumUnlock); }
  static void SetMuseumUnlock(bool value) { Save(Key::MuseumUnlock, value); }
  static bool GasStationUnlock() { return Load<bool>(Key::GasStationUnlock); }
  static void SetGasStationUnlock(bool value) { Save(Key::GasStationUnlock, value); }

  // Settings.
  static bool Music() { return Load(Key::Music, true); }
  static void SetMusic(bool on);
  static bool Sound() { return Load(Key::Sound, true); }
  static void SetSound(bool on);
  static bool Vibration() { return Load(Key::Vibration, true); }
  static void SetVibration(bool on) { Save(Key::Vibration, on); }
  static float FrameRate() { return Load(Key::FrameRate, -1.0f); }
  static void SetFrameRate(float value) { Save(Key::FrameRate, value); }
  static bool Rated() { return Load<bool>(Key::Rated); }
  static void SetRated(bool value) { Save(Key::Rated, value); }

  // Dates, in local time, and the days signed in.
  static engine::DateTime LastQuitTime() { return Load<engine::DateTime>(Key::LastQuitTime); }
  static void SetLastQuitTime(engine::DateTime time) { Save(Key::LastQuitTime, time); }
  static engine::DateTime IncomeGainStartTime() { return Load<engine::DateTime>(Key::IncomeGainEnableTime); }
  static void SetIncomeGainStartTime(engine::DateTime time) { Save(Key::IncomeGainEnableTime, time); }
  static engine::DateTime FirstLoginDateTime() { return Load<engine::DateTime>(Key::FirstLoginDateTime); }
  static void SetFirstLoginDateTime(engine::DateTime time) { Save(Key::FirstLoginDateTime, time); }
  static std::vector<int> SignTimes() { return Load<std::vector<int>>(Key::SignTimes); }
  static void SetSignTimes(const std::vector<int>& days) { Save(Key::SignTimes, days); }
  static void SignIn(int dayIndex);

  // Boosters.
  static BoosterEndTimes BoostersInGame() { return Load<BoosterEndTimes>(Key::BoostersInGame); }
  static void SetBoostersInGame(const BoosterEndTimes& ends) { Save(Key::BoostersInGame, ends); }
  static Boosters BoosterRandomInGame() { return Load<Boosters>(Key::BoosterRandomInGame); }
  static void SetBoosterRandomInGame(const Boosters& boosters);
  static Boosters BoosterFreeObtained() { return Load<Boosters>(Key::BoosterFreeObtained); }
  static void SetBoosterFreeObtained(const Boosters& boosters) { Save(Key::BoosterFreeObtained, boosters); }
  static BoosterCounts BoosterFreeTimes() { return Load<BoosterCounts>(Key::BoosterFreeTimes); }
  static void SetBoosterFreeTimes(const BoosterCounts& counts) { Save(Key::BoosterFreeTimes, counts); }
  static void AddBoosterFreeTime(BoosterType type, int amount);
  static void SubBoosterFreeTime(BoosterType type);
  static int GetBoosterFreeTimeAmount(BoosterType type);

  // Grants.
  static bool AdsRemoved() { return Load<bool>(Key::AdsRemoved); }
  static void SetAdsRemoved(bool value);
  static bool MaxFanSize() { return Load<bool>(Key::MaxFanSize); }
  static void SetMaxFanSize(bool value) { Save(Key::MaxFanSize, value); }
  static bool DrugDealerPack() { return Load<bool>(Key::DrugDealerPack); }
  static void SetDrugDealerPack(bool value);
  static bool StarterPack() { return Load<bool>(Key::StarterPack); }
  static void SetStarterPack(bool value);
  static bool SpecialPack() { return Load<bool>(Key::SpecialPack); }
  static void SetSpecialPack(bool value);
  static bool Revenue100() { return Load<bool>(Key::Revenue100); }
  static void SetRevenue100(bool value);
  static bool MaxCapacity() { return Load<bool>(Key::MaxCapacity); }
  static void SetMaxCapacity(bool value);
  static bool MaxPower() { return Load<bool>(Key::MaxPower); }
  static void SetMaxPower(bool value);
  static bool IsBoughtMachinePacker() { return Load<bool>(Key::MachineAreaUpgradeForm); }
  static void SetIsBoughtMachinePacker(bool value);

  // Weed sold, by colour key.
  static int GetSaleWeedAmount(std::string_view weedString);
  /// Adds `amount` to the total, and announces the album entries that the total has earned.
  static void SetSaleWeedAmount(std::string_view weedString, int amount);
  static int WeedTotalSaleAmount();

 private:
  static engine::SaveFile& Storage();
  static void Repair();
};

}  // namespace game
