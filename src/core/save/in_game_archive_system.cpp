#include "core/save/in_game_archive_system.h"

#include "engine/storage/save_store.h"

namespace game {
namespace {

engine::SaveFile& Storage() { return engine::Slot<engine::SaveStore>().Open(InGameArchiveSystem::GameDataFile); }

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

void InGameArchiveSystem::Initialize() { Storage(); }

void InGameArchiveSystem::SaveGameData(const GameData* gameData) {
  if (gameData != nullptr && gameData->currentLevel > 0) {
    Storage().Save(GameDataKey, Snapshot(*gameData));
  } else {
    engine::LogInfo("存档失败，当前数据初始化未完成");
  }
  // Even without a new field, so that one that was cleared does not come back.
  if (Storage().Exists() || Storage().HasKey(GameDataKey)) Storage().Sync();
}

StuGameDataLocal InGameArchiveSystem::LoadGameData() { return Storage().Load<StuGameDataLocal>(GameDataKey); }

void InGameArchiveSystem::ClearData() { Storage().DeleteKey(GameDataKey); }

}  // namespace game
