/*
 * Builds the field of the current island, either from a legacy file, which is repaired first, or
 * by scanning the island's picture for coloured pixels. The scan yields one place per plant in a
 * fixed order, and that order gives each plant its index, by which saved states are matched. The
 * records go to `DataController`, the colours are announced, and a `CreateController` is placed
 * for each plant or piece that can be seen.
 */
#include "field/plants/create_map_controller.h"

#include <algorithm>

#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/framework/game_static_config.h"
#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "engine/assets/sprite.h"
#include "engine/base/worker.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/save_store.h"
#include "field/plants/create_controller.h"
#include "field/plants/data_controller.h"
#include "field/plants/marijuana_model.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec3;

// The height given to each place found in the picture.
constexpr float yOffset = -0.02f;

/// The rectangle between a node's first two children.
Rect AreaOf(const Node& node) {
  // The corners are not sorted, so the first child must have the lower x and z; otherwise no point
  // counts as inside. World z is kept in the rectangle's y.
  const Vec3 low = node.Child(0).Position();
  const Vec3 high = node.Child(1).Position();
  return {{low.x, low.z}, {high.x, high.z}};
}

/// The edge of an area is outside it.
bool IsInAny(const std::vector<Rect>& areas, float x, float z) {
  return std::ranges::any_of(
      areas, [x, z](const Rect& area) { return area.min.x < x && x < area.max.x && area.min.y < z && z < area.max.y; });
}

void ShowPlants(const std::vector<TreeRecord>& plants) {
  for (const TreeRecord& plant : plants) {
    // Plants in other states, such as carried or sold ones, have nothing on the ground and get no
    // placeholder.
    if (!plant->CheckTreeState(TreeState::NoCut) && !plant->CheckTreeState(TreeState::CutNoFly)) continue;
    GameManager::Pools().CreateObject<CreateController>(AssetPath::Create, plant->treePos).SetTreeData(plant, false);
  }
}

/// Makes a field from an old file one that the game can rely on.
/// Production needs each colour of the island once, not a message for each of its thousands of plants.
void TellColors(const std::vector<TreeRecord>& plants) {
  // These views point into the records' own strings, so the colours must not change while the
  // events go out.
  std::vector<std::string_view> told;
  for (const TreeRecord& plant : plants) {
    if (std::ranges::count(told, plant->colorStr) > 0) continue;
    told.emplace_back(plant->colorStr);
    CustomEventManager::DispatchEvent(CustomEventNames::OnLevelItemColorFound, plant->colorStr);
  }
}

// Nulls go first, because the index of a plant must equal its position in the list, which other
// code uses for lookups. Unknown colours become green. With 3 plants left, a cut entry is kept
// only for an index from 0 to 2.
void Repair(GameData& field) {
  std::erase(field.treeDataList, nullptr);
  const int count = static_cast<int>(field.treeDataList.size());
  for (int index = 0; index < count; ++index) {
    TreeData& plant = *field.treeDataList[index];
    plant.treeIndex = index;
    plant.prop = AssetPath::Seed;
    if (!MarijuanaModel::CheckIsMaterialDic(plant.colorStr)) plant.colorStr = WeedColorConfig::Green;
  }
  std::erase_if(field.BeCutTreeList,
                [count](const TreeData& cut) { return cut.treeIndex < 0 || cut.treeIndex >= count; });
}

}  // namespace

engine::Task<> CreateMapController::CreateMap() {
  if (!mapTrans) mapTrans = &ExtensionTools::RequireNode("Map");
  const engine::Task<> build = LoadLegacyField() ? CreateMapFromData() : CreateMapFromSprite();
  // The legacy path never calls `MapShow`, so there may be no picture to hide.
  if (spriteRenderer) spriteRenderer->GetNode().SetActive(false);
  ArchiveSystem::SyncStorage();
  return build;
}

engine::Task<> CreateMapController::CreateMapFromData() {
  ShowLevelMap(GameStaticConfig::IslandCount).Child(0).SetActive(false);
  auto& data = DataController::Instance();
  // Links the carried entries to the field's own records, which a field read from a file holds as
  // separate objects.
  data.Pointer();
  TellColors(data.GetTreeDataList());
  ShowPlants(data.GetTreeDataList());
  data.CreateJson();
  co_return;
}

engine::Task<> CreateMapController::CreateMapFromSprite() {
  const StuGameDataLocal localData = InGameArchiveSystem::LoadGameData();
  // Any other island's field is not this one's, also a higher island's when a lower one is replayed.
  const bool isNew = localData.currentLevel != ArchiveSystem::CurrentLevel();
  MapShow(localData, isNew);
  const std::vector<StuSinglePointInfo> points = co_await GetSpriteInfo(spriteRenderer->sprite->Pixels());

  auto& data = DataController::Instance();
  for (size_t index = 0; index < points.size(); ++index) {
    const auto& [color, position] = points[index];
    // A save can hold fewer states than there are places: with 90 states for 100 places, plants 90
    // to 99 start as `NoCut`.
    const bool isSaved = !isNew && index < localData.treeStates.size();
    data.AddTreeDataList(std::make_shared<TreeData>(
        TreeData{static_cast<int>(index), position, color, isSaved ? localData.treeStates[index] : TreeState::NoCut}));
  }
  // Has to follow the loop, since `SetData` looks up each saved entry in the list of plants by its
  // index.
  if (!isNew) data.SetData(localData);
  TellColors(data.GetTreeDataList());
  ShowPlants(data.GetTreeDataList());
  // Pieces left lying where a new plant has since grown are not in the plant list, so they are
  // shown separately.
  ShowPlants(data.GetData()->overgrown);
  data.CreateJson();
  ArchiveSystem::SyncStorage();
}

void CreateMapController::MapShow(const StuGameDataLocal& localData, bool isNew) {
  const Node& levelMap = ShowLevelMap(GameManager::Instance().LevelCount());
  ReadObstacles(levelMap, localData, isNew);

  Node& picture = levelMap.Child(0);
  picture.SetActive(true);
  spriteRenderer = &picture.Require<engine::SpriteRenderer>();
  // The density is the name of the picture's first child, such as "4". Without a child the default
  // applies; a name that is no number becomes 0 and is refused below, as a step of 0 would keep
  // the scan from ever advancing.
  densityCount =
      picture.ChildCount() > 0 ? engine::ParseNumber<int>(picture.Child(0).name).value_or(0) : kDefaultDensity;
  if (densityCount <= 0) throw engine::DataError(fmt::format("'{}' is not a density.", picture.Child(0).Path()));
}

// Reads everything it needs from the nodes and members before the work starts and hands the worker
// its own copies, so the worker touches no scene object.
engine::Task<std::vector<StuSinglePointInfo>> CreateMapController::GetSpriteInfo(engine::Bitmap pixels) const {
  const Vec3 size = spriteRenderer->Bounds().Size();
  const Vec3 origin = spriteRenderer->GetNode().Position();
  std::vector<Rect> blocked = obstaclePosList;
  blocked.insert(blocked.end(), treeList.begin(), treeList.end());

  return engine::RunOnWorker([pixels = std::move(pixels), blocked = std::move(blocked),
                              keys = MarijuanaModel::GetMaterialKeys(), density = densityCount, size, origin] {
    const float zNormal = size.z / static_cast<float>(pixels.Height());
    const float xNormal = size.x / static_cast<float>(pixels.Width());
    std::vector<StuSinglePointInfo> points;
    // With a density of 3, a picture of 30 by 30 pixels has 10 by 10 of them examined. Changing
    // this order, or the set of places that pass, would shift the indices and put saved states on
    // the wrong plants.
    for (int row = 0; row < pixels.Height(); row += density) {
      for (int column = 0; column < pixels.Width(); column += density) {
        const engine::Pixel pixel = pixels.RowFromBottom(row)[column];
        // Lower-case hex without a prefix, the form in which the material keys are compared: red
        // 255, green 128, blue 0 gives "ff8000".
        std::string key = fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
        if (!FiltrateSpriteColor(pixel) || std::ranges::find(keys, key) == keys.end()) continue;
        const Vec3 position(origin.x + static_cast<float>(column) * zNormal, yOffset,
                            origin.z + static_cast<float>(row) * xNormal);
        if (!IsInAny(blocked, position.x, position.z)) points.push_back({std::move(key), position});
      }
    }
    return points;
  });
}

bool CreateMapController::IsInObstacle(float x, float /*y*/, float z) const {
  return !IsInAny(obstaclePosList, x, z) && !IsInAny(treeList, x, z);
}

bool CreateMapController::LoadLegacyField() {
  if (!DataController::CheckFileExites(kLegacyFile)) return false;
  std::optional<GameData> field = DataController::GetGameDataFromJson(kLegacyFile);
  // The file goes whether or not a field could be read from it, so it is taken over at most once.
  // Without a field the caller builds from the picture.
  engine::Slot<engine::SaveStore>().Open(kLegacyFile).Delete();
  if (!field) return false;
  Repair(*field);
  DataController::Instance().SetData(std::move(*field));
  return true;
}

Node& CreateMapController::ShowLevelMap(int mapCount) {
  // Levels count from 1 and the maps repeat: with 5 maps, level 5 shows child 4 and level 6 child
  // 0 again.
  Node& levelMap = mapTrans->Child((ArchiveSystem::CurrentLevel() - 1) % mapCount);
  ExtensionTools::ShowOnly(*mapTrans, &levelMap);
  return levelMap;
}

void CreateMapController::ReadObstacles(const Node& levelMap, const StuGameDataLocal& localData, bool isNew) {
  obstaclePosList.clear();
  treeList.clear();
  // The first two children are the picture and the scenery.
  for (int index = 2; index < levelMap.ChildCount(); ++index) {
    Node& child = levelMap.Child(index);
    if (child.name == "Object") {
      // The areas of an "Object" child replace any read before, so the last such child decides.
      treeList.clear();
      for (const Node* area : child.Children()) treeList.push_back(AreaOf(*area));
      continue;
    }
    // The area is recorded even if the child is hidden below. The places for plants thus do not
    // depend on the save, and the indices stay the same.
    obstaclePosList.push_back(AreaOf(child));
    const auto& shown = localData.drugDealer;
    // Only children with a "b" in their name can be hidden, and only when this island's save has a
    // list that does not name them.
    const bool canHide = !isNew && shown && child.name.find('b') != std::string::npos;
    if (canHide && std::ranges::find(*shown, child.name) == shown->end()) child.SetActive(false);
  }
}

}  // namespace game
