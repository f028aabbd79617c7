#pragma once

#include <array>

#include "engine/storage/save_file.h"

namespace game {

class MachineAreaData;

/// The player's profile: attribute levels, the chosen vehicle and skin, and the state of the home-base buildings.
class PlayerData {
 public:
  static constexpr std::string_view ProfileFilePath = "UI_MODULE_ARCHIVE";
  static constexpr std::string_view MachineAreaFilePath = "MACHINE_AREA_DATA";
  /// The index of a vehicle or skin when none is chosen.
  static constexpr int kNone = -1;
  /// By vehicle index, one for each vehicle of the shop. They are code, not a table: the saves are opened and repaired
  /// before any table is loaded, and the repair needs to know the last vehicle.
  static constexpr std::array StartCapacityArr{300, 500, 750, 1000, 1500};
  static constexpr std::array StartMoveSpeedArr{0.55f, 0.6f, 0.65f, 0.65f, 0.65f};
  static_assert(StartCapacityArr.size() == StartMoveSpeedArr.size(), "Every vehicle needs a capacity and a speed.");

  /// A value is saved under the name of its key.
  enum class Key {
    AlbumUnlockCount,
    AlbumEarningsLevel,
    GasEarningsVideoCount,
    IsCanGetGasEarnings,
    GasEarningsTime,
    IsBounghtLicense,
    LicenseHadReward,
    TruckIndex,
    TruckTempIndex,
    SkinIndex,
    TrySkinIndex,
    SkinTempIndex,
    CurrentSkinTryIndex,
    SkinTryTime,
    FlagIndex,
    PowerLevel,
    SpeedLevel,
    FanSizeLevel,
    FanSpeedLevel,
    BackpackCapacityLevel,
    TruckSpeedLevel,
    TruckCapacityLevel,
    TruckFansizeLevel,
    IsPowerUitimate,
    IsSpeedUitimate,
    IsFanSizeUitimate,
    IsFanSpeedUitimate,
    FirstInGame,
  };

  static void Initialize();
  static void SyncStorage();

  /// The profile's file, in which the panels also keep a few keys of their own. Throws before `Initialize`.
  static engine::SaveFile& Storage();
  static engine::SaveFile& MachienAreaStorage();
  static game::MachineAreaData& MachineAreaData();

  // Attributes by index: 0 power, 1 speed, 2 blade size, 3 blade speed, 4 backpack capacity, 5 vehicle speed,
  // 6 vehicle capacity, 7 vehicle blade size. The first four have a gate at every tenth level.
  static int GetUpgradeItemByIndex(int index);
  static void SetUpgradeItemByIndex(int index, int count);
  static bool GetUitimateItemByIndex(int index);
  static void SetUitimateItemByIndex(int index, bool isUitimate);
  static int CurrentCapacity();
  static float CurrentMoveBaseSpeed();

  static int PowerLevel() { return Load<int>(Key::PowerLevel); }
  static void SetPowerLevel(int level) { Save(Key::PowerLevel, level); }
  static int SpeedLevel() { return Load<int>(Key::SpeedLevel); }
  static void SetSpeedLevel(int level) { Save(Key::SpeedLevel, level); }
  static int FanSizeLevel() { return Load<int>(Key::FanSizeLevel); }
  static void SetFanSizeLevel(int level) { Save(Key::FanSizeLevel, level); }
  static int FanSpeedLevel() { return Load<int>(Key::FanSpeedLevel); }
  static void SetFanSpeedLevel(int level) { Save(Key::FanSpeedLevel, level); }
  static int BackpackCapacityLevel() { return Load<int>(Key::BackpackCapacityLevel); }
  static void SetBackpackCapacityLevel(int level) { Save(Key::BackpackCapacityLevel, level); }
  static int TruckSpeedLevel() { return Load<int>(Key::TruckSpeedLevel); }
  static void SetTruckSpeedLevel(int level) { Save(Key::TruckSpeedLevel, level); }
  static int TruckCapacityLevel() { return Load<int>(Key::TruckCapacityLevel); }
  static void SetTruckCapacityLevel(int level) { Save(Key::TruckCapacityLevel, level); }
  static int TruckFansizeLevel() { return Load<int>(Key::TruckFansizeLevel); }
  static void SetTruckFansizeLevel(int level) { Save(Key::TruckFansizeLevel, level); }
  static bool IsPowerUitimate() { return Load<bool>(Key::IsPowerUitimate); }
  static void SetIsPowerUitimate(bool value) { Save(Key::IsPowerUitimate, value); }
  static bool IsSpeedUitimate() { return Load<bool>(Key::IsSpeedUitimate); }
  static void SetIsSpeedUitimate(bool value) { Save(Key::IsSpeedUitimate, value); }
  static bool IsFanSizeUitimate() { return Load<bool>(Key::IsFanSizeUitimate); }
  static void SetIsFanSizeUitimate(bool value) { Save(Key::IsFanSizeUitimate, value); }
  static bool IsFanSpeedUitimate() { return Load<bool>(Key::IsFanSpeedUitimate); }
  static void SetIsFanSpeedUitimate(bool value) { Save(Key::IsFanSpeedUitimate, value); }

  // The shop by category: 0 vehicle, 1 skin, 2 flag. "Temp" is what was last selected there.
  static int GetStoreItem(int category);
  static void SetStoreItem(int category, int value);
  static int GetTempStoreItem(int category);
  static void SetTempStoreItem(int category, int value);

  static int TruckIndex() { return Load(Key::TruckIndex, kNone); }
  static void SetTruckIndex(int index) { Save(Key::TruckIndex, index); }
  static int TruckTempIndex() { return Load(Key::TruckTempIndex, kNone); }
  static void SetTruckTempIndex(int index) { Save(Key::TruckTempIndex, index); }
  static int SkinIndex() { return Load(Key::SkinIndex, kNone); }
  static void SetSkinIndex(int index);
  static int SkinTempIndex() { return Load(Key::SkinTempIndex, kNone); }
  static void SetSkinTempIndex(int index) { Save(Key::SkinTempIndex, index); }
  static int FlagIndex() { return Load<int>(Key::FlagIndex); }
  static void SetFlagIndex(int index) { Save(Key::FlagIndex, index); }

  // The skin on trial, when the trial ends, and the skin to go back to.
  static int SkinTryIndex() { return Load(Key::CurrentSkinTryIndex, kNone); }
  static void SetSkinTryIndex(int index) { Save(Key::CurrentSkinTryIndex, index); }
  static engine::DateTime SkinTryTime() { return Load<engine::DateTime>(Key::SkinTryTime); }
  static void SetSkinTryTime(engine::DateTime time) { Save(Key::SkinTryTime, time); }
  static int TrySkinCancelIndex() { return Load(Key::TrySkinIndex, kNone); }
  static void SetTrySkinCancelIndex(int index) { Save(Key::TrySkinIndex, index); }

  // The album, the gas station and the licence track.
  static int AlbumUnlockCount() { return Load<int>(Key::AlbumUnlockCount); }
  static void SetAlbumUnlockCount(int count) { Save(Key::AlbumUnlockCount, count); }
  static int AlbumEarningsLevel() { return Load<int>(Key::AlbumEarningsLevel); }
  static void SetAlbumEarningsLevel(int level) { Save(Key::AlbumEarningsLevel, level); }
  static int GasEarningsVideoCount() { return Load<int>(Key::GasEarningsVideoCount); }
  static void SetGasEarningsVideoCount(int count) { Save(Key::GasEarningsVideoCount, count); }
  static bool IsCanGetGasEarnings() { return Load<bool>(Key::IsCanGetGasEarnings); }
  static void SetIsCanGetGasEarnings(bool value) { Save(Key::IsCanGetGasEarnings, value); }
  static engine::DateTime GasEarningsTime() { return Load<engine::DateTime>(Key::GasEarningsTime); }
  static void SetGasEarningsTime(engine::DateTime time) { Save(Key::GasEarningsTime, time); }
  static bool IsBounghtLicense() { return Load<bool>(Key::IsBounghtLicense); }
  static void SetIsBounghtLicense(bool value);
  static bool LicenseHadReward() { return Load<bool>(Key::LicenseHadReward); }
  static void SetLicenseHadReward(bool value);

  /// Whether the very first start has been handled.
  static bool FirstInGame() { return Load<bool>(Key::FirstInGame); }
  static void SetFirstInGame(bool value);

 private:
  template <class T>
  static T Load(Key key, T fallback = {}) {
    return Storage().Load(engine::NameOf(key), fallback);
  }
  template <class T>
  static void Save(Key key, T value) {
    Storage().Save(engine::NameOf(key), value);
  }
};

}  // namespace game
