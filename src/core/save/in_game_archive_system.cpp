#include "core/save/in_game_archive_system.h"

#include "core/save/save_repair.h"
#include "engine/storage/save_store.h"

namespace game {
namespace {

using engine::Data;
using engine::DataError;

engine::SaveFile& Storage() { return engine::Slot<engine::SaveStore>().Open(InGameArchiveSystem::GameDataFile); }

/// The entries of a saved list that read as `T`. The others are counted in `dropped`, and stand as `standIn` if given.
template <class T>
std::vector<T> ReadEach(const Data* list, int& dropped, const std::optional<T>& standIn = std::nullopt) {
  std::vector<T> entries;
  if (list == nullptr || list->kind == Data::Kind::Null) return entries;
  if (list->kind != Data::Kind::List) {
    ++dropped;
    return entries;
  }
  for (const Data& item : list->items) {
    try {
      entries.push_back(engine::ReadAs<T>(item, {.ignoreUnknownKeys = true}));
    } catch (const DataError&) {
      ++dropped;
      if (standIn) entries.push_back(*standIn);
    }
  }
  return entries;
}

/// A member that does not read as `T` is left out and counted in `dropped`.
template <class T>
T ReadOr(const Data& record, std::string_view key, int& dropped) {
  const Data* member = record.Find(key);
  try {
    return member != nullptr ? engine::ReadAs<T>(*member, {.ignoreUnknownKeys = true}) : T{};
  } catch (const DataError&) {
    ++dropped;
    return T{};
  }
}

/// What can be read of a field that does not read whole, entry by entry; nothing if it is no field at all. A state
/// that is no state stands for a plant that was never cut, so that the others keep their places.
std::optional<StuGameDataLocal> ReadEachEntry(const Data& saved, int& dropped) {
  if (saved.kind != Data::Kind::Map) return std::nullopt;
  StuGameDataLocal field;
  try {
    const Data* level = saved.Find("currentLevel");
    field.currentLevel = level != nullptr ? engine::ReadAs<int>(*level) : 0;
  } catch (const DataError&) {
    return std::nullopt;
  }
  field.treeStates = ReadEach<TreeState>(saved.Find("treeStates"), dropped, TreeState::NoCut);
  field.CollectWeedList = ReadEach<TreeData>(saved.Find("CollectWeedList"), dropped);
  field.BeCutTreeList = ReadEach<TreeData>(saved.Find("BeCutTreeList"), dropped);
  field.drugDealer = ReadOr<std::optional<std::vector<std::string>>>(saved, "drugDealer", dropped);
  field.drugCar = ReadOr<std::optional<std::map<std::string, std::string>>>(saved, "drugCar", dropped);
  return field;
}

/// Drops the plants that lie outside the saved field. Their colours do not matter: the layout has its own.
int DropImpossible(StuGameDataLocal& field) {
  const auto isImpossible = [count = std::ssize(field.treeStates)](const TreeData& plant) {
    return plant.treeIndex < 0 || plant.treeIndex >= count;
  };
  return static_cast<int>(std::erase_if(field.CollectWeedList, isImpossible) +
                          std::erase_if(field.BeCutTreeList, isImpossible));
}

/// A few impossible entries cost those entries only, and not the field with the load that the player carries.
void Repair(engine::SaveFile& file) {
  const std::string_view key = InGameArchiveSystem::GameDataKey;
  if (!file.HasKey(key)) return;
  int dropped = 0;
  std::optional<StuGameDataLocal> field = file.Find<StuGameDataLocal>(key);
  const bool isWhole = field.has_value();
  if (!isWhole) field = ReadEachEntry(file.Load<Data>(key), dropped);
  if (!field) {
    engine::LogAlert("The saved value {} made no sense and has been reset.", key);
    file.DeleteKey(key);
    return;
  }
  dropped += DropImpossible(*field);
  if (isWhole && dropped == 0) return;
  engine::LogAlert("The saved field held {} impossible entries; they have been dropped and the rest kept.", dropped);
  file.Save(key, std::move(*field));
}

StuGameDataLocal Snapshot(const GameData& field) {
  StuGameDataLocal saved{.currentLevel = field.currentLevel, .BeCutTreeList = field.BeCutTreeList};
  saved.treeStates.reserve(field.treeDataList.size());
  for (const TreeRecord& plant : field.treeDataList) saved.treeStates.push_back(plant->treeState);

  saved.CollectWeedList.reserve(field.collectTreeLists.size() + field.inFlight.size() + field.overgrown.size());
  for (const TreeRecord& plant : field.collectTreeLists) saved.CollectWeedList.push_back(*plant);
  for (const TreeRecord& plant : field.inFlight) saved.CollectWeedList.push_back(*plant);
  for (const TreeRecord& plant : field.overgrown) {
    if (plant->CheckTreeState(TreeState::CutNoFly)) saved.CollectWeedList.push_back(*plant);
  }
  return saved;
}

}  // namespace

void StuGameDataLocal::Describe(engine::Fields<StuGameDataLocal>& fields) {
  fields("currentLevel", &StuGameDataLocal::currentLevel)("treeStates", &StuGameDataLocal::treeStates);
  fields("CollectWeedList", &StuGameDataLocal::CollectWeedList)("BeCutTreeList", &StuGameDataLocal::BeCutTreeList);
  fields("drugDealer", &StuGameDataLocal::drugDealer)("drugCar", &StuGameDataLocal::drugCar);
}

void InGameArchiveSystem::Initialize() { Repair(Storage()); }

void InGameArchiveSystem::SaveGameData(const GameData* gameData) {
  if (gameData != nullptr && gameData->currentLevel > 0) {
    Storage().Save(GameDataKey, Snapshot(*gameData));
  } else {
    engine::LogInfo("存档失败，当前数据初始化未完成");
  }
  // Even without a new field, so that one that was cleared does not come back, and so that a new game's file lies on
  // the disk with the others from the first save on.
  Storage().Sync();
}

StuGameDataLocal InGameArchiveSystem::LoadGameData() { return Storage().Load<StuGameDataLocal>(GameDataKey); }

void InGameArchiveSystem::ClearData() { Storage().DeleteKey(GameDataKey); }

}  // namespace game
