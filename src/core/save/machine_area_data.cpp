/*
 * Holds the state of the machine areas in memory and moves it to and from its save file. Init
 * loads the fields, repairs what is out of range and tells the player which values changed. After
 * that the getters and setters work on the members alone, and Save puts them all into the file.
 * Deliveries raise the counts, announce themselves by an event and, with one exception, save at
 * once.
 */
#include "core/save/machine_area_data.h"

#include <ranges>

#include "core/framework/custom_event_manager.h"
#include "core/framework/weed_color_config.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/save/saturating_add.h"
#include "core/save/save_repair.h"

namespace game {
namespace {

using engine::SaveFile;
using Levels = std::map<int, int>;
using Counts = std::map<WeedType, int>;
using Stacks = std::map<int, MachineAreaData::Items>;

constexpr int kFirstLevel = 1;

/// An item of an unknown colour is kept, in the first colour.
void RepairColor(WeedItemData& item) {
  // The colour id is looked up in weedLevelConfig, so an item with an unlisted id still counts as
  // one item after loading.
  if (!WeedColorConfig::weedLevelConfig.contains(item.MyColorId)) item.MyColorId = WeedColorConfig::Green;
}

// Clamps into 1 to highest: with a highest of 20, a saved 0 becomes 1 and a saved 25 becomes 20.
void RepairLevels(Levels& levels, int highest) {
  for (auto& [id, level] : levels) level = std::clamp(level, kFirstLevel, highest);
}

/// Puts right what a whole file can still hold that the game has no level, slot or colour for.
void Repair(MachineAreaData& data) {
  RepairLevels(data.StoreAreasLevel, SaveLimits::kStoreAreaLevel);
  RepairLevels(data.MachinesSpeedLevel, SaveLimits::kMachineSpeedLevel);
  RepairLevels(data.MachinesPriceLevel, SaveLimits::kMachinePriceLevel);
  for (auto& [type, count] : data.CollectedWeedItemAmount) count = std::max(count, 0);
  // Resizing adds false entries to a short list and cuts a long one, so ids 1 to 5 can be used as
  // entries 0 to 4 without a length check.
  data.HamalsUpgradeList.resize(MachineAreaData::kHamalCount);
  data.MachineAreaUnlockList.resize(MachineAreaData::kAreaCount);
  BaseAdSpotData& spot = data.StorageAdData.MenuSpeedUpAdData;
  // Zero is a window long past. Without negative ends, subtracting the current time from them
  // cannot overflow.
  for (int64_t* end : {&spot.ShowEndTimestamp, &spot.effectiveEndTimestamp, &spot.HideEndTimestamp}) {
    *end = std::max<int64_t>(*end, 0);
  }
  for (Stacks* stacks : {&data.StoreAreaWeedItemBases, &data.HamalWeedItemBases, &data.ConveyorWeedItemBases}) {
    for (auto& [id, items] : *stacks) std::ranges::for_each(items, RepairColor);
  }
  // A machine may have an entry that holds no item, and such an entry stays as it is.
  for (auto& [id, item] : data.MachineWeedItemBases) {
    if (item) RepairColor(*item);
  }
}

/// Tells the player of each saved field that the repair changed, unless it has been reset already.
void ReportRepairs(const SaveFile& file, const std::vector<std::string_view>& reset, const MachineAreaData& saved,
                   const MachineAreaData& repaired) {
  // Comparing the JSON text of a field works for every field type through the one field table.
  const auto textOf = [](const engine::FieldTable::Field& field, const MachineAreaData& data) {
    engine::JsonWriter json;
    field.Write(json, &data);
    return json.Take();
  };
  for (const engine::FieldTable::Field& field : engine::FieldsOf<MachineAreaData>().All()) {
    // A field absent from the file is skipped, so a new game, whose empty lists Repair has just
    // lengthened, raises no alert.
    if (file.HasKey(field.name) && std::ranges::count(reset, field.name) == 0 &&
        textOf(field, saved) != textOf(field, repaired)) {
      engine::LogAlert("The saved value {} was out of range and has been repaired.", field.name);
    }
  }
}

// Existing counts stay untouched, because try_emplace only inserts where the key is missing.
void AddMissingKinds(Counts& counts) {
  for (const WeedType type : engine::ValuesOf<WeedType>()) counts.try_emplace(type, 0);
}

// The missing level is inserted and not merely returned, so the next Save writes it too. This is
// why the level getters are not const.
int LevelOf(Levels& levels, int id) { return levels.try_emplace(id, kFirstLevel).first->second; }

// Returns a copy. No value means that the id has never been stored, while an empty list means a
// known holder with nothing in it.
std::optional<MachineAreaData::Items> ItemsOf(const Stacks& stacks, int id) {
  if (!stacks.contains(id)) return std::nullopt;
  return stacks.at(id);
}

}  // namespace

void MachineAreaData::Describe(engine::Fields<MachineAreaData>& fields) {
  fields("StoreAreasLevel", &MachineAreaData::StoreAreasLevel);
  fields("MachinesSpeedLevel", &MachineAreaData::MachinesSpeedLevel);
  fields("MachinesPriceLevel", &MachineAreaData::MachinesPriceLevel);
  fields("HamalsUpgradeList", &MachineAreaData::HamalsUpgradeList);
  fields("MachineAreaUnlockList", &MachineAreaData::MachineAreaUnlockList);
  fields("StorageAdData", &MachineAreaData::StorageAdData);
  fields("CollectedWeedItemAmount", &MachineAreaData::CollectedWeedItemAmount);
  fields("StoreAreaWeedItemBases", &MachineAreaData::StoreAreaWeedItemBases);
  fields("MachineWeedItemBases", &MachineAreaData::MachineWeedItemBases);
  fields("HamalWeedItemBases", &MachineAreaData::HamalWeedItemBases);
  fields("ConveyorWeedItemBases", &MachineAreaData::ConveyorWeedItemBases);
}

void MachineAreaData::Init() {
  const SaveFile& file = PlayerData::MachienAreaStorage();
  const std::vector<std::string_view> reset = file.LoadFields(*this);
  for (const std::string_view key : reset)
    engine::LogAlert("The saved value {} made no sense and has been reset.", key);
  // This copy has to be taken before Repair, as ReportRepairs compares the two.
  const MachineAreaData saved = *this;
  Repair(*this);
  ReportRepairs(file, reset, saved, *this);
  // Comes after the report, so that kinds added with a count of 0 are not announced as repairs.
  AddMissingKinds(CollectedWeedItemAmount);
}

void MachineAreaData::Save() const { PlayerData::MachienAreaStorage().SaveFields(*this); }

void MachineAreaData::CleaData() {
  StoreAreaWeedItemBases.clear();
  MachineWeedItemBases.clear();
  HamalWeedItemBases.clear();
  ConveyorWeedItemBases.clear();
  CollectedWeedItemAmount.clear();
  // Restores an entry of 0 for each kind before saving, as clear has removed the keys as well.
  AddMissingKinds(CollectedWeedItemAmount);
  Save();
}

int MachineAreaData::GetStoreAreaLevel(int id) { return LevelOf(StoreAreasLevel, id); }

int MachineAreaData::GetMachineSpeedLevel(int id) { return LevelOf(MachinesSpeedLevel, id); }

int MachineAreaData::GetMachinePriceLevel(int id) { return LevelOf(MachinesPriceLevel, id); }

std::optional<MachineAreaData::Items> MachineAreaData::GetStoreAreaWeedItemDatas(int id) const {
  return ItemsOf(StoreAreaWeedItemBases, id);
}

std::optional<WeedItemData> MachineAreaData::GetMachineWeedItemData(int id) const {
  // An unknown id and a known but empty machine both give no value; GetMachineContains tells them
  // apart.
  return GetMachineContains(id) ? MachineWeedItemBases.at(id) : std::nullopt;
}

std::optional<MachineAreaData::Items> MachineAreaData::GetHamalWeedItemDatas(int id) const {
  return ItemsOf(HamalWeedItemBases, id);
}

std::optional<MachineAreaData::Items> MachineAreaData::GetConveyorItemDatas(int id) const {
  return ItemsOf(ConveyorWeedItemBases, id);
}

// Goes through the stack from the top down. The event is sent once, after the whole stack has been
// counted, and an empty list still sends it and saves.
void MachineAreaData::AddWeedItems(const Items& items) {
  for (const WeedItemData& item : std::views::reverse(items)) {
    Count(item.MyWeedType, 1);
    ArchiveSystem::SetSaleWeedAmount(item.MyColorId, 1);
  }
  CustomEventManager::DispatchEvent(CustomEventNames::OnGetWeedItem);
  Save();
}

// Does not call Save, unlike the other two ways of counting. The count stays in memory until the
// next Save, such as the one in PlayerData::SyncStorage.
void MachineAreaData::AddWeedItem(std::string_view entryColorID) {
  Count(WeedType::NormalItem, 1);
  ArchiveSystem::SetSaleWeedAmount(entryColorID, 1);
  CustomEventManager::DispatchEvent(CustomEventNames::OnGetWeedItem);
}

void MachineAreaData::AddWeedItem(WeedType targetWeedType, int addAmount) {
  Count(targetWeedType, addAmount);
  CustomEventManager::DispatchEvent(CustomEventNames::OnGetWeedItem);
  Save();
}

void MachineAreaData::Count(WeedType type, int amount) {
  // A kind without an entry starts at 0. At the upper end of int the count stays put: 2147483647
  // plus 1 is still 2147483647.
  int& count = CollectedWeedItemAmount[type];
  count = SaturatingAdd(count, amount);
}

}  // namespace game
