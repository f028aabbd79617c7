/*
 * Holds the records of the field's plants and follows each from cutting through flight and
 * carrying to sale, along with the guidance steps. The layout fills the plant list first;
 * `SetData` then puts saved progress on it by plant index. A cut plant goes through `CommitTree`,
 * which counts it in `cutTreeNum`, and then `ChangeTreeDataLists`, which moves it to the collected
 * list. `CoverGameData` writes the field and the guidance to storage.
 */
#include "field/plants/data_controller.h"

#include <algorithm>

#include "core/config/base_build_config.h"
#include "core/config/game_config_manager.h"
#include "core/config/in_game_static_config.h"
#include "core/economy/value_system.h"
#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/saturating_add.h"
#include "engine/base/random.h"
#include "engine/storage/save_store.h"
#include "field/world/game_manager.h"

namespace game {
namespace {

engine::SaveFile& Open(const std::string& file) { return engine::Slot<engine::SaveStore>().Open(file); }

}  // namespace

void DataController::OnCreate() {
  SingletonScene::OnCreate();
  // Sets how save files are compressed unless told otherwise.
  engine::Slot<engine::SaveStore>().SetDefaultCompression(engine::Compression::Gzip);
}

void DataController::DisposeData() {
  ClearGameData();
  LoadGuidance();
}

void DataController::SetData(const StuGameDataLocal& saved) {
  GameData& field = Field();
  // Where a plant stands and what it is come from the layout: the world may lie elsewhere than when it was saved.
  const auto restored = [&field](const TreeData& entry) {
    TreeData plant = *field.treeDataList[entry.treeIndex];
    plant.treeState = entry.treeState;
    plant.ShouldGrowTemp = entry.ShouldGrowTemp;
    return plant;
  };

  // After regrowth several entries share an index, and only the last in the field's own state is the field's record.
  std::vector<bool> linked(field.treeDataList.size());
  // Walking backwards meets the latest entry of an index first. If plant 7 is `NoSell` in the
  // layout and has two `NoSell` entries, the later one becomes the field's own record, so that
  // later changes reach both lists, and the earlier one gets a separate copy.
  for (auto entry = saved.CollectWeedList.rbegin(); entry != saved.CollectWeedList.rend(); ++entry) {
    if (!IsInField(entry->treeIndex) || entry->CheckTreeState(TreeState::NoCut)) continue;
    const TreeRecord& latest = field.treeDataList[entry->treeIndex];
    // A piece still lying on the ground is not carried, so it goes to `overgrown`, from which the
    // map shows it.
    if (entry->CheckTreeState(TreeState::CutNoFly)) {
      field.overgrown.push_back(std::make_shared<TreeData>(restored(*entry)));
    } else if (latest->CheckTreeState(entry->treeState) && !linked[entry->treeIndex]) {
      linked[entry->treeIndex] = true;
      field.AddCollectTreeLists(latest);
    } else {
      field.AddCollectTreeLists(std::make_shared<TreeData>(restored(*entry)));
    }
  }
  // Back to the saved order, which matters because the stack of carried pieces is read from the
  // end.
  std::ranges::reverse(field.collectTreeLists);

  for (const TreeData& entry : saved.BeCutTreeList) {
    if (IsInField(entry.treeIndex)) field.BeCutTreeList.push_back(restored(entry));
  }
  field.SetCurrentLevel(saved.currentLevel);
  cutTreeNum = LimitLoad();
}

// The booster that lifts the capacity lets the carrier gather the whole island, and what it gathered stays carried
// when the booster ends; more than that no carrier could have picked up. Pieces beyond it count as sold.
int DataController::LimitLoad() {
  const int capacity = ValueSystem::BackpackCapacity();
  // With a capacity of 50 on an island of 200 plants, up to 200 pieces are kept. Of 230 saved, the
  // last 30 in the list become `Sell` and 200 is returned.
  const int most = std::max(capacity, AllTreeNum());
  int carried = 0;
  for (const TreeRecord& plant : Field().collectTreeLists) {
    if (plant->CheckTreeState(TreeState::NoSell) && ++carried > most) plant->SetTreeState(TreeState::Sell);
  }
  if (carried <= most) return carried;
  const std::string kept = most == capacity ? fmt::format("the {} that it holds are kept", most)
                                            : fmt::format(
                                                  "{} are kept, one for each plant of the island, which the "
                                                  "booster that lifts its capacity lets it gather",
                                                  most);
  engine::LogAlert(
      "The saved load of {} pieces is more than the carrier could have gathered; {}, and the rest dropped.", carried,
      kept);
  return most;
}

void DataController::CreateJson() { SetCuttentLevel(ArchiveSystem::CurrentLevel()); }

// Puts a new record in the place of the old one with the same index. An old piece that still lies
// there moves to `overgrown`, or the field would lose track of it. An index outside the list
// throws.
void DataController::RecoverTreeDataLists(TreeRecord record) {
  TreeRecord& place = Field().treeDataList.at(record->treeIndex);
  if (place->CheckTreeState(TreeState::CutNoFly)) Field().overgrown.push_back(place);
  place = std::move(record);
}

void DataController::AddBeCutTree(TreeData copy) {
  copy.SetTemp();
  GetBeCutTreeList().push_back(std::move(copy));
}

std::map<int, AssetPath> DataController::SetProp(int allTreeNum) {
  // One key is drawn for each half. For 100 plants both draws are `Below(49)`, and the second is
  // shifted by 50, so the keys differ.
  const int half = allTreeNum / 2;
  auto& random = engine::Slot<engine::Random>();
  return {{random.Below(half - 1), AssetPath::None}, {half + random.Below(half - 1), AssetPath::None}};
}

// The piece counts as carried from the moment it takes off, so pieces in the air already use up
// capacity. `inFlight` holds it until `ChangeTreeDataLists` is called on arrival.
void DataController::CommitTree(const TreeRecord& record) {
  record->SetTreeState(TreeState::NoSell);
  Field().inFlight.push_back(record);
  AddCutTreeNum(1);
}

void DataController::ChangeTreeDataLists(const TreeRecord& record) {
  std::erase(Field().inFlight, record);
  AddCollectedTreeData(record);
}

void DataController::Pointer() {
  auto& collected = Field().collectTreeLists;
  // Bad entries must go before the loop, which uses each index unchecked. Afterwards a carried
  // entry and its plant are one object, and a state set through either shows in both.
  std::erase_if(collected, [this](const TreeRecord& entry) { return !entry || !IsInField(entry->treeIndex); });
  for (TreeRecord& entry : collected) entry = Field().treeDataList[entry->treeIndex];
  cutTreeNum = CollectTreeNoSell();
}

// The piece collected last comes first.
std::vector<TreeRecord> DataController::GetNoExitAndNoSellStack() {
  const auto& collected = Field().collectTreeLists;
  std::vector<TreeRecord> stack;
  std::copy_if(collected.rbegin(), collected.rend(), std::back_inserter(stack),
               [](const TreeRecord& plant) { return plant->CheckTreeState(TreeState::NoSell); });
  return stack;
}

int DataController::GetAllTreesPrice() {
  const int island = ArchiveSystem::CurrentLevel();
  int total = 0;
  // The sum stops at the limit of its type instead of overflowing.
  for (const TreeRecord& plant : GetNoExitAndNoSellStack())
    total = SaturatingAdd(total, PriceOf(island, plant->colorStr));
  return total;
}

// Sells everything carried and returns how many pieces that was. The records stay in the collected
// list, and `cutTreeNum` is not touched here.
int DataController::ChangeCollectTreeNoSellData() {
  const std::vector<TreeRecord> carried = GetNoExitAndNoSellStack();
  for (const TreeRecord& plant : carried) plant->SetTreeState(TreeState::Sell);
  return static_cast<int>(carried.size());
}

int DataController::PriceOf(int island, const std::string& color) {
  return InGameStaticConfig::instance().weedLevelPrice.at(BaseBuildConfig::GetWeedLevelByColor(island, color));
}

void DataController::GetMaxVolume() {
  // On foot the backpack sets the limit, in a vehicle the truck. The result is stored, so this has
  // to be called again after a change of either.
  maxVolume = GameManager::Instance().CheckIsPeople() ? ValueSystem::BackpackCapacity() : ValueSystem::TruckCapacity();
}

void DataController::CoverGameData() {
  InGameArchiveSystem::SaveGameData(GetData());
  // Before `LoadGuidance` has run there is no record to write.
  if (beginnerGuidance) CreatJsonFileEs3(kGuidanceFile, *beginnerGuidance);
}

void DataController::CreatJsonFileEs3(const std::string& file, const BeginnerGuidance& record) {
  // The file's name also serves as the key inside it, and `CheckFileExites` and the readers rely
  // on this.
  Open(file).Save(file, record);
  Open(file).Sync();
}

void DataController::CreatJsonFileEs3(const std::string& /*file*/, const GameData& data) {
  InGameArchiveSystem::SaveGameData(&data);
}

bool DataController::CheckFileExites(const std::string& path) { return Open(path).HasKey(path); }

std::optional<GameData> DataController::GetGameDataFromJson(const std::string& file) {
  return Open(file).Find<GameData>(file);
}

std::optional<BeginnerGuidance> DataController::GetBeginnerGuidanceFromJson(const std::string& file) {
  if (!CheckFileExites(file)) engine::LogInfo("请检查是否有json文件");
  return Open(file).Find<BeginnerGuidance>(file);
}

void DataController::SetGuidanceDic(const std::string& key) {
  Guidance().guidanceDic[key] = true;
  CreatJsonFileEs3(kGuidanceFile, Guidance());
}

bool DataController::CheckMachineAreaGuidanceDicState(const std::string& key) {
  const auto& steps = Guidance().MachineAreaGuideDic;
  // A step that the record does not know counts as done, so nothing waits for it.
  return !steps.contains(key) || steps.at(key);
}

void DataController::SetMachineAreaGuidanceDic(const std::string& key) {
  auto& steps = Guidance().MachineAreaGuideDic;
  // Unlike `SetGuidanceDic`, this adds no unknown step; the record is written either way.
  if (steps.contains(key)) steps[key] = true;
  CreatJsonFileEs3(kGuidanceFile, Guidance());
}

bool DataController::CheckMachineAreaGuideState() {
  // Also true when there are no steps.
  return std::ranges::all_of(Guidance().MachineAreaGuideDic, [](const auto& step) { return step.second; });
}

void DataController::LoadGuidance() {
  beginnerGuidance = GetBeginnerGuidanceFromJson(kGuidanceFile);
  if (beginnerGuidance) {
    // The first steps are asked for by name, so a record must not lack one.
    for (const std::string& step : BeginnerGuidance().str) Guidance().guidanceDic.try_emplace(step, false);
    return;
  }
  const auto config = GameConfigManager::Instance();
  // Without a stored record a new one is made, with the machine steps named by the config, and
  // written at once so that the next load finds it.
  beginnerGuidance = {.machineAreaStr = {config->UpgradeClipMachine, config->MachineUpgrade}};
  Guidance().InitDic();
  CreatJsonFileEs3(kGuidanceFile, Guidance());
}

}  // namespace game
