#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/save/storage_ad_data.h"
#include "core/save/weed_item_data.h"
#include "engine/base/fields.h"

namespace game {

/// The saved state of the machine areas, down to the items in every holder, so that production resumes where it
/// stopped. The one instance is `PlayerData::MachineAreaData()`.
class MachineAreaData {
 public:
  /// A stack is listed bottom first.
  using Items = std::vector<WeedItemData>;

  static constexpr size_t kAreaCount = 5;
  static constexpr size_t kHamalCount = 5;

  /// Each field is saved under its name.
  static void Describe(engine::Fields<MachineAreaData>& fields);

  void Init();
  /// Puts every field into the file, which reaches the disk with the next sync.
  void Save() const;
  /// Forgets the items and counts of the island that is left; levels and unlocks stay.
  void CleaData();

  // An id that has no level yet is given level 1.
  int GetStoreAreaLevel(int id);
  int GetMachineSpeedLevel(int id);
  int GetMachinePriceLevel(int id);

  void SetStoreAreaWeedItemBases(int id, Items items) { StoreAreaWeedItemBases[id] = std::move(items); }
  void SetMachineWeedItemBases(int id, std::optional<WeedItemData> item) { MachineWeedItemBases[id] = std::move(item); }
  void SetHamalWeedItemBases(int id, Items items) { HamalWeedItemBases[id] = std::move(items); }
  void SetConveyorWeedItemBases(int id, Items items) { ConveyorWeedItemBases[id] = std::move(items); }

  std::optional<Items> GetStoreAreaWeedItemDatas(int id) const;
  std::optional<WeedItemData> GetMachineWeedItemData(int id) const;
  std::optional<Items> GetHamalWeedItemDatas(int id) const;
  std::optional<Items> GetConveyorItemDatas(int id) const;

  bool GetStoreAreaContains(int id) const { return StoreAreaWeedItemBases.contains(id); }
  bool GetMachineContains(int id) const { return MachineWeedItemBases.contains(id); }
  bool GetHamalContains(int id) const { return HamalWeedItemBases.contains(id); }
  bool GetConveyorContains(int id) const { return ConveyorWeedItemBases.contains(id); }

  /// Counts a delivery of the vessel towards the island's targets and the album.
  void AddWeedItems(const Items& items);
  /// Counts one raw piece likewise.
  void AddWeedItem(std::string_view entryColorID);
  /// Counts towards the island's targets only.
  void AddWeedItem(WeedType targetWeedType, int addAmount);

  std::map<int, int> StoreAreasLevel;
  std::map<int, int> MachinesSpeedLevel;
  std::map<int, int> MachinesPriceLevel;
  /// In these two lists id n is entry n - 1.
  std::vector<bool> HamalsUpgradeList;
  std::vector<bool> MachineAreaUnlockList;
  game::StorageAdData StorageAdData;
  /// What has been delivered on the current island.
  std::map<WeedType, int> CollectedWeedItemAmount;
  std::map<int, Items> StoreAreaWeedItemBases;
  std::map<int, std::optional<WeedItemData>> MachineWeedItemBases;
  /// Also holds the vessel's cargo, under the vessel's id.
  std::map<int, Items> HamalWeedItemBases;
  std::map<int, Items> ConveyorWeedItemBases;

 private:
  void Count(WeedType type, int amount);
};

}  // namespace game
