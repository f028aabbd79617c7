#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/save/beginner_guidance.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/tree_data.h"

namespace game {

struct StuGameDataLocal;

/// Owns the harvest of the current island: the field, how much is carried and may be, and the tutorial's progress.
class DataController : public SingletonScene<DataController> {
 public:
  static constexpr const char* kGuidanceFile = InGameArchiveSystem::GuidanceFile.data();

  void OnCreate() override;

  // The field

  /// Leaves the carried count as it is.
  void ClearGameData() { gameData.emplace(); }
  /// Begins an island: an empty field, and the tutorial's progress as it is saved.
  void DisposeData();
  /// Null until the first island has begun.
  GameData* GetData() { return gameData ? &*gameData : nullptr; }
  void SetData(GameData data) { gameData = std::move(data); }
  /// Restores the lists and the carried count, once the plants have been laid out.
  void SetData(const StuGameDataLocal& saved);
  /// Marks the field as complete, and as that of the current island.
  void CreateJson();
  void SetCuttentLevel(int level) { Field().SetCurrentLevel(level); }

  void AddTreeDataList(TreeRecord record) { Field().AddTreeData(std::move(record)); }
  const std::vector<TreeRecord>& GetTreeDataList() { return Field().treeDataList; }
  void SetTreeDataListItemState(int id, TreeState state) { Field().treeDataList.at(id)->SetTreeState(state); }
  /// Puts a record in the place of the one with its index.
  void RecoverTreeDataLists(TreeRecord record);
  int AllTreeNum() { return static_cast<int>(Field().treeDataList.size()); }
  std::vector<TreeData>& GetBeCutTreeList() { return Field().BeCutTreeList; }
  void AddBeCutTree(TreeData copy);
  /// Draws one place from each half of the field; neither gets a prop.
  static std::map<int, AssetPath> SetProp(int allTreeNum);

  // What has been collected

  /// Counts a piece as carried from the moment that it is promised to the carrier.
  void CommitTree(const TreeRecord& record);
  /// Notes that such a piece has landed.
  void ChangeTreeDataLists(const TreeRecord& record);
  void AddCollectedTreeData(TreeRecord record) { Field().AddCollectTreeLists(std::move(record)); }
  /// Makes the collected entries of an old save the field's own records, and counts the load.
  void Pointer();
  int CollectTreeListsCount() { return static_cast<int>(Field().collectTreeLists.size()); }
  int CollectTreeNum() { return CollectTreeListsCount(); }
  int CollectTreeNoSell() { return static_cast<int>(GetNoExitAndNoSellStack().size()); }
  /// The plants that are carried. The top of the stack, which is the back, was collected first.
  std::vector<TreeRecord> GetNoExitAndNoSellStack();
  int GetAllTreesPrice();
  /// Marks every carried plant as sold, and answers how many there were.
  int ChangeCollectTreeNoSellData();
  /// What one piece sells for on an island.
  static int PriceOf(int island, const std::string& color);

  // The load

  void AddCutTreeNum(int count) { cutTreeNum += count; }
  void ReduceCutTreeNum(int count) { cutTreeNum -= count; }
  void ClearCutTreeNum() { cutTreeNum = 0; }
  int GetCutTreeNum() const { return cutTreeNum; }
  /// Works the capacity out anew.
  void GetMaxVolume();
  int GetMaxVolume_Value() const { return maxVolume; }
  /// True while there is room.
  bool CheckOverBagCapacity() const { return cutTreeNum < maxVolume; }

  // Saving

  /// Saves the field and the tutorial's progress, as far as they exist yet.
  void CoverGameData();
  static void CreatJsonFileEs3(const std::string& file, const BeginnerGuidance& record);
  static void CreatJsonFileEs3(const std::string& file, const GameData& data);
  /// These three concern files that hold one value, under the name of the file.
  static bool CheckFileExites(const std::string& path);
  static std::optional<GameData> GetGameDataFromJson(const std::string& file);
  static std::optional<BeginnerGuidance> GetBeginnerGuidanceFromJson(const std::string& file);

  // The tutorial. Every change is saved at once.

  bool CheckGuidanceDic(const std::string& key) { return Guidance().guidanceDic.at(key); }
  void SetGuidanceDic(const std::string& key);
  /// A step that the record does not list counts as done.
  bool CheckMachineAreaGuidanceDicState(const std::string& key);
  void SetMachineAreaGuidanceDic(const std::string& key);
  bool CheckMachineAreaGuideState();

 private:
  GameData& Field() { return gameData.value(); }
  BeginnerGuidance& Guidance() { return beginnerGuidance.value(); }
  bool IsInField(int treeIndex) { return treeIndex >= 0 && treeIndex < AllTreeNum(); }
  /// Cuts a restored load to what the carrier could have gathered, and answers how many pieces it keeps.
  int LimitLoad();
  void LoadGuidance();

  std::optional<GameData> gameData;
  int cutTreeNum = 0;
  int maxVolume = 0;
  std::optional<BeginnerGuidance> beginnerGuidance;
};

}  // namespace game
