/*
 * Opens, repairs and syncs the two save files of the profile and maps attribute and shop indices
 * to saved keys. Profile values are read from and written to their file on each call, while the
 * machine areas live in an object that must be saved into its file before a sync. Initialize has
 * to run first, since both file accessors throw until then. Some setters also send events.
 */
#include "core/save/player_data.h"

#include <span>

#include "core/framework/custom_event_manager.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/save_repair.h"
#include "core/services/custom_logs.h"
#include "core/services/vesk_event_manager.h"
#include "engine/storage/save_store.h"

namespace game {
namespace {

using engine::NameOf;
using engine::SaveFile;
using engine::Slot;
using Key = PlayerData::Key;

// By attribute index.
constexpr std::array kLevelKeys{Key::PowerLevel,
                                Key::SpeedLevel,
                                Key::FanSizeLevel,
                                Key::FanSpeedLevel,
                                Key::BackpackCapacityLevel,
                                Key::TruckSpeedLevel,
                                Key::TruckCapacityLevel,
                                Key::TruckFansizeLevel};
// Lines up with the first four entries of kLevelKeys, so an index covered here belongs to an
// attribute with gates.
constexpr std::array kGateKeys{Key::IsPowerUitimate, Key::IsSpeedUitimate, Key::IsFanSizeUitimate,
                               Key::IsFanSpeedUitimate};
constexpr int kPowerAttribute = 0;
constexpr int kFanSizeAttribute = 2;
constexpr int kLevelsPerGate = 10;
constexpr int kCapacityPerLevel = 200;

enum StoreCategory { kVehicle, kSkin, kFlag };

// One shared instance sits in a Slot. The file pointers stay null until Initialize sets them,
// which is also how it knows what is still to be opened.
struct ProfileState {
  SaveFile* storage = nullptr;
  SaveFile* machienAreaStorage = nullptr;
  MachineAreaData machineAreaData;
};

SaveFile& Opened(SaveFile* file) {
  if (file == nullptr) throw std::logic_error("The profile is not open yet; call ArchiveSystem::Initialize first.");
  return *file;
}

// The signed size keeps a negative index from being converted to a huge unsigned number in the
// comparison.
bool Covers(std::span<const Key> keys, int index) { return index >= 0 && index < std::ssize(keys); }

void Repair(SaveFile& file) {
  constexpr int kNone = PlayerData::kNone;
  // The table of 5 capacities gives 4 as the last vehicle, so adding a vehicle there widens the
  // accepted range as well.
  constexpr int kLastVehicle = PlayerData::StartCapacityArr.size() - 1;
  // A saved 7 becomes -1, no vehicle, and not the nearest vehicle, 4.
  for (const Key key : {Key::TruckIndex, Key::TruckTempIndex})
    RepairChoice(file, NameOf(key), kNone, kLastVehicle, kNone);
  for (const Key key : {Key::SkinIndex, Key::TrySkinIndex, Key::SkinTempIndex, Key::CurrentSkinTryIndex}) {
    RepairChoice(file, NameOf(key), kNone, SaveLimits::kSkinIndex, kNone);
  }
  for (int index = 0; Covers(kLevelKeys, index); ++index) {
    // Indices 0 to 3 may reach level 100, indices 4 to 7 only level 10.
    const int highest = Covers(kGateKeys, index) ? SaveLimits::kAttributeLevel : SaveLimits::kUngatedAttributeLevel;
    RepairRange(file, NameOf(kLevelKeys[index]), 0, highest);
  }
  // These two have no upper limit here; only negative values are raised to 0.
  for (const Key key : {Key::FlagIndex, Key::AlbumUnlockCount}) RepairRange(file, NameOf(key), 0);
  RepairRange(file, NameOf(Key::AlbumEarningsLevel), 0, SaveLimits::kAlbumLevel);
  RepairRange(file, NameOf(Key::GasEarningsVideoCount), 0, SaveLimits::kGasRefills);
}

}  // namespace

// Calling this again does nothing, as each file is opened and repaired only while its pointer is
// null.
void PlayerData::Initialize() {
  auto& state = Slot<ProfileState>();
  if (state.storage == nullptr) {
    state.storage = &Slot<engine::SaveStore>().Open(ProfileFilePath);
    Repair(*state.storage);
  }
  if (state.machienAreaStorage == nullptr) {
    // The pointer must be set before Init runs, because Init fetches the file through
    // MachienAreaStorage, which throws on a null pointer.
    state.machienAreaStorage = &Slot<engine::SaveStore>().Open(MachineAreaFilePath);
    state.machineAreaData.Init();
  }
}

void PlayerData::SyncStorage() {
  // Changes to the machine areas may exist only in memory, so they go into the file before it is
  // synced. Profile values are in their file already.
  MachineAreaData().Save();
  Slot<engine::SaveStore>().Commit([] {
    Storage().Sync();
    MachienAreaStorage().Sync();
  });
}

SaveFile& PlayerData::Storage() { return Opened(Slot<ProfileState>().storage); }

SaveFile& PlayerData::MachienAreaStorage() { return Opened(Slot<ProfileState>().machienAreaStorage); }

MachineAreaData& PlayerData::MachineAreaData() { return Slot<ProfileState>().machineAreaData; }

int PlayerData::GetUpgradeItemByIndex(int index) {
  return Covers(kLevelKeys, index) ? Load<int>(kLevelKeys[index]) : 0;
}

// An index outside 0 to 7 saves nothing, yet the log entry and both events still go out.
void PlayerData::SetUpgradeItemByIndex(int index, int count) {
  if (Covers(kLevelKeys, index)) Save(kLevelKeys[index], count);
  // Level 20 sets the flag, since 20 % 10 is 0, while level 23 leaves it alone. Attributes without
  // gates are ignored by the setter.
  if (count % kLevelsPerGate == 0) SetUitimateItemByIndex(index, true);
  VeskEventManager::Instance().LogEventUpgrade(index, count);
  CustomEventManager::DispatchEvent(CustomEventNames::UpgradeAttribute, {index, count});
  CustomEventManager::DispatchEvent(CustomEventNames::FirstCostMonay);
}

// Max power and the pack override the saved flag for their attribute without changing it, so the
// result can be true while the key holds false.
bool PlayerData::GetUitimateItemByIndex(int index) {
  if (index == kPowerAttribute && ArchiveSystem::MaxPower()) return true;
  if (index == kFanSizeAttribute && ArchiveSystem::DrugDealerPack()) return true;
  return Covers(kGateKeys, index) && Load<bool>(kGateKeys[index]);
}

void PlayerData::SetUitimateItemByIndex(int index, bool isUitimate) {
  if (Covers(kGateKeys, index)) Save(kGateKeys[index], isUitimate);
}

// With no vehicle chosen, -1 is treated as vehicle 0, which grows with the backpack level; the
// others use the vehicle level. Vehicle 2 at capacity level 3 holds 750 + 200 * 3 = 1350. An index
// past the table makes at throw.
int PlayerData::CurrentCapacity() {
  const int vehicle = std::max(TruckIndex(), 0);
  return StartCapacityArr.at(vehicle) +
         kCapacityPerLevel * (vehicle == 0 ? BackpackCapacityLevel() : TruckCapacityLevel());
}

float PlayerData::CurrentMoveBaseSpeed() { return StartMoveSpeedArr.at(std::max(TruckIndex(), 0)); }

int PlayerData::GetStoreItem(int category) {
  switch (category) {
    case kVehicle: return TruckIndex();
    case kSkin: return SkinIndex();
    case kFlag: return FlagIndex();
    default: return 0;
  }
}

void PlayerData::SetStoreItem(int category, int value) {
  if (category == kVehicle) SetTruckIndex(value);
  if (category == kSkin) SetSkinIndex(value);
  if (category == kFlag) SetFlagIndex(value);
}

int PlayerData::GetTempStoreItem(int category) {
  switch (category) {
    case kVehicle: return TruckTempIndex();
    case kSkin: return SkinTempIndex();
    // A flag has no separate temporary key, so selecting one changes the chosen flag directly.
    case kFlag: return FlagIndex();
    default: return 0;
  }
}

void PlayerData::SetTempStoreItem(int category, int value) {
  if (category == kVehicle) SetTruckTempIndex(value);
  if (category == kSkin) SetSkinTempIndex(value);
  if (category == kFlag) SetFlagIndex(value);
}

// Choosing a skin also makes it the one to return to after a trial.
void PlayerData::SetSkinIndex(int index) {
  SetTrySkinCancelIndex(index);
  Save(Key::SkinIndex, index);
}

void PlayerData::SetIsBounghtLicense(bool value) {
  Save(Key::IsBounghtLicense, value);
  if (value) CustomEventManager::DispatchEvent(CustomEventNames::GetLicense);
}

void PlayerData::SetLicenseHadReward(bool value) {
  // Leaves early on an unchanged value, so the event marks a real change.
  if (value == LicenseHadReward()) return;
  Save(Key::LicenseHadReward, value);
  CustomEventManager::DispatchEvent(CustomEventNames::OnLicenseUpdate);
}

void PlayerData::SetFirstInGame(bool value) {
  Save(Key::FirstInGame, value);
  if (value) PelloraAppInteraction::GameLogEvent(engine::Fill("{0}{1}", CustomLogs::custom_level, 1));
}

}  // namespace game
