/*
 * Picks an island by name, reads the picture on its first child and plants a copy of the tree for
 * each sampled pixel whose colour is a key of weedLevelConfig. PlantAll counts the plants in dic,
 * and LogCounts reads it afterwards, so it has to run last.
 */
#include "devtools/trials/editor_scripts.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/framework/weed_color_config.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace game {

using engine::Node;
using engine::Vec3;

void EditorScripts::Describe(engine::Fields<EditorScripts>& fields) {
  fields("childName", &EditorScripts::childName)("material", &EditorScripts::material)("tree", &EditorScripts::tree);
  fields("treeDensity", &EditorScripts::treeDensity)("yOffset", &EditorScripts::yOffset);
}

void EditorScripts::OnCreate() {
  // A step of 0 would never leave the first pixel, and a negative one would run out of the
  // picture.
  if (treeDensity < 1) throw std::invalid_argument(fmt::format("treeDensity must be at least 1, not {}.", treeDensity));
  Node& island = ChooseIsland();
  PlantAll(island.Child(0).Require<engine::SpriteRenderer>(), island);
  LogCounts();
}

Node& EditorScripts::ChooseIsland() {
  // Only childName is made small, so the islands' own names have to begin in small letters to
  // match. The cast to unsigned char is needed because tolower is undefined for negative values.
  for (char& letter : childName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  Node* chosen = nullptr;
  for (Node* child : GetNode().Children()) {
    child->SetActive(child->name.starts_with(childName));
    // If several names match, the last one is chosen.
    if (child->IsActiveSelf()) chosen = child;
  }
  if (chosen == nullptr) throw std::invalid_argument(fmt::format("No island's name begins with '{}'.", childName));
  return *chosen;
}

void EditorScripts::PlantAll(const engine::SpriteRenderer& spriteRenderer, Node& island) {
  const engine::Bitmap& texture2D = spriteRenderer.sprite->Pixels();
  const Vec3 corner = spriteRenderer.GetNode().Position();
  const Vec3 size = spriteRenderer.Bounds().Size();
  const Vec3 pixelSize = Vec3(size.z, 0, size.x) / Vec3(texture2D.Height(), 1, texture2D.Width());
  // Only every treeDensity-th pixel is looked at, both ways: a width of 10 with a step of 4
  // samples columns 0, 4 and 8.
  for (int row = 0; row < texture2D.Height(); row += treeDensity) {
    for (int column = 0; column < texture2D.Width(); column += treeDensity) {
      // With alpha set to 1, the opacity of a pixel has no say in its key or in the tint.
      const engine::Color color = texture2D.RowFromBottom(row)[column].ToColor().WithAlpha(1);
      const std::string key = color.ToHex();
      if (!WeedColorConfig::weedLevelConfig.contains(key)) continue;
      auto counted = std::ranges::find(dic, key, &std::pair<std::string, int>::first);
      // A new colour goes in with 0, so that the line below counts first and later plants alike.
      if (counted == dic.end()) counted = dic.insert(dic.end(), {key, 0});
      ++counted->second;
      Plant(Vec3(corner.x, yOffset, corner.z) + Vec3(column, 0, row) * pixelSize, color, island);
    }
  }
}

void EditorScripts::Plant(Vec3 position, engine::Color color, Node& island) const {
  Node& copy = engine::Instantiate(*tree, &island);
  copy.SetPosition(position);
  auto& leaf = copy.At("Tree/Leaf").Require<engine::MeshRenderer>();
  leaf.SetMaterial(material);
  // The tint goes on the leaf's own material, as `material` serves all the plants. It has to
  // follow SetMaterial, which would otherwise replace the tinted one.
  leaf.OwnMaterial().tint = color;
  copy.SetActive(true);
}

void EditorScripts::LogCounts() const {
  int total = 0;
  for (const auto& [key, count] : dic) total += count;
  engine::LogInfo("<color=red>总共生成大麻数{0}</color>", total);
  for (const auto& [key, count] : dic) {
    // The lookup finds every key, since PlantAll counts only those that weedLevelConfig contains.
    engine::LogInfo("{0}颜色大麻有{1}个", WeedColorConfig::weedLevelConfig.at(key), count);
  }
}

}  // namespace game
