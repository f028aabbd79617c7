#pragma once

#include <string>
#include <vector>

#include "core/save/tree_data.h"
#include "engine/assets/bitmap.h"
#include "engine/base/task.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

struct StuGameDataLocal;

/// A place for a plant.
struct StuSinglePointInfo {
  std::string color;
  engine::Vec3 position;
};

/// Lays out the plants of the current island from its picture, and puts a saved field back on them.
class CreateMapController : public engine::Component {
 public:
  /// The file and key under which earlier versions kept the field.
  static constexpr const char* kLegacyFile = "GameDataJson";

  /// Finishes when the field is built.
  engine::Task<> CreateMap();
  /// Builds the field that the `DataController` has been given.
  engine::Task<> CreateMapFromData();
  engine::Task<> CreateMapFromSprite();
  /// Shows the current island's map alone, and reads its picture, density and obstacles.
  void MapShow(const StuGameDataLocal& localData, bool isNew);
  /// Finds the places for plants on a worker thread, row by row from the bottom.
  engine::Task<std::vector<StuSinglePointInfo>> GetSpriteInfo(engine::Bitmap pixels) const;
  /// True where a plant may stand, which is outside every obstacle.
  bool IsInObstacle(float x, float y, float z) const;
  /// False for the background of a picture.
  static bool FiltrateSpriteColor(engine::Pixel color) { return color != engine::Pixel{0, 0, 0, UINT8_MAX}; }

 private:
  static constexpr int kDefaultDensity = 3;

  bool LoadLegacyField();
  engine::Node& ShowLevelMap(int mapCount);
  void ReadObstacles(const engine::Node& levelMap, const StuGameDataLocal& localData, bool isNew);

  engine::Ref<engine::Node> mapTrans;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Only every so many pixels, each way, can become a plant.
  int densityCount = kDefaultDensity;
  /// Seen from above: obstacles, and places that are merely kept free of plants.
  std::vector<engine::Rect> obstaclePosList;
  std::vector<engine::Rect> treeList;
};

}  // namespace game
