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
using MachineItems = std::map<int, std::optional<WeedItemData>>;

constexpr int kFirstLevel = 1;

/// Hands `visit` every field with the key that it is saved under.
void ForEachField(auto& data, auto visit) {
  visit("StoreAreasLevel", data.StoreAreasLevel);
  visit("MachinesSpeedLevel", data.MachinesSpeedLevel);
  visit("MachinesPriceLevel", data.MachinesPriceLevel);
  visit("HamalsUpgradeList", data.HamalsUpgradeList);
  visit("MachineAreaUnlockList", data.MachineAreaUnlockList);
  visit("StorageAdData", data.StorageAdData);
  visit("CollectedWeedItemAmount", data.CollectedWeedItemAmount);
  visit("StoreAreaWeedItemBases", data.StoreAreaWeedItemBases);
  visit("MachineWeedItemBases", data.MachineWeedItemBases);
  visit("HamalWeedItemBases", data.HamalWeedItemBases);
  visit("ConveyorWeedItemBases", data.ConveyorWeedItemBases);
}

/// An item of an unknown colour is kept, in the first colour.
void RepairColor(WeedItemData& item) {
  if (!WeedColorConfig::weedLevelConfig.contains(item.MyColorId)) item.MyColorId = WeedColorConfig::Green;
}

void RepairItems(SaveFile& file) {
  for (const char* key : {"StoreAreaWeedItemBases", "HamalWeedItemBases", "ConveyorWeedItemBases"}) {
    RepairValue<Stacks>(file, key, [](Stacks& stacks) {
      for (auto& [id, items] : stacks) std::ranges::for_each(items, RepairColor);
    });
  }
  RepairValue<MachineItems>(file, "MachineWeedItemBases", [](MachineItems& machines) {
    for (auto& [id, item] : machines) {
      if (item) RepairColor(*item);
    }
  });
}

void RepairLength(SaveFile& file, std::string_view key, size_t length) {
  RepairValue<std::vector<bool>>(file, key, [length](std::vector<bool>& flags) { flags.resize(length); });
}

void Repair(SaveFile& file) {
  RepairEach<Levels>(file, "StoreAreasLevel", kFirstLevel, SaveLimits::kStoreAreaLevel);
  RepairEach<Levels>(file, "MachinesSpeedLevel", kFirstLevel, SaveLimits::kMachineSpeedLevel);
  RepairEach<Levels>(file, "MachinesPriceLevel", kFirstLevel, SaveLimits::kMachinePriceLevel);
  RepairEach<Counts>(file, "CollectedWeedItemAmount", 0);
  RepairLength(file, "HamalsUpgradeList", MachineAreaData::kHamalCount);
  RepairLength(file, "MachineAreaUnlockList", MachineAreaData::kAreaCount);
  RepairValue<StorageAdData>(file, "StorageAdData", [](StorageAdData& data) {
    BaseAdSpotData& spot = data.MenuSpeedUpAdData;
    for (int64_t* end : {&spot.ShowEndTimestamp, &spot.effectiveEndTimestamp, &spot.HideEndTimestamp}) {
      *end = std::max<int64_t>(*end, 0);
    }
  });
  RepairItems(file);
}

void AddMissingKinds(Counts& counts) {
  for (const WeedType type : engine::ValuesOf<WeedType>()) counts.try_emplace(type, 0);
}

int LevelOf(Levels& levels, int id) { return levels.try_emplace(id, kFirstLevel).first->second; }

std::optional<MachineAreaData::Items> ItemsOf(const Stacks& stacks, int id) {
  if (!stacks.contains(id)) return std::nullopt;
  return stacks.at(id);
}

}  // namespace

void MachineAreaData::Init() {
  SaveFile& file = PlayerData::MachienAreaStorage();
  Repair(file);
  ForEachField(*this, [&file]<class T>(std::string_view key, T& field) { field = file.Load<T>(key); });
  HamalsUpgradeList.resize(kHamalCount);
  MachineAreaUnlockList.resize(kAreaCount);
  AddMissingKinds(CollectedWeedItemAmount);
}

void MachineAreaData::Save() const {
  SaveFile& file = PlayerData::MachienAreaStorage();
  ForEachField(*this, [&file](std::string_view key, const auto& field) { file.Save(key, field); });
}

void MachineAreaData::CleaData() {
  StoreAreaWeedItemBases.clear();
  MachineWeedItemBases.clear();
  HamalWeedItemBases.clear();
  ConveyorWeedItemBases.clear();
  CollectedWeedItemAmount.clear();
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
  return GetMachineContains(id) ? MachineWeedItemBases.at(id) : std::nullopt;
}

std::optional<MachineAreaData::Items> MachineAreaData::GetHamalWeedItemDatas(int id) const {
  return ItemsOf(HamalWeedItemBases, id);
}

std::optional<MachineAreaData::Items> MachineAreaData::GetConveyorItemDatas(int id) const {
  return ItemsOf(ConveyorWeedItemBases, id);
}

void MachineAreaData::AddWeedItems(const Items& items) {
  for (const WeedItemData& item : std::views::reverse(items)) {
    Count(item.MyWeedType, 1);
    ArchiveSystem::SetSaleWeedAmount(item.MyColorId, 1);
  }
  CustomEventManager::DispatchEvent(CustomEventNames::OnGetWeedItem);
  Save();
}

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
  int& count = CollectedWeedItemAmount[type];
  count = SaturatingAdd(count, amount);
}

}  // namespace game
