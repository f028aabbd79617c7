#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Shows one of the islands below it, plants it from its picture and logs how many plants each colour has.
class EditorScripts : public engine::Component {
 public:
  static void Describe(engine::Fields<EditorScripts>& fields);

  void OnCreate() override;

 private:
  engine::Node& ChooseIsland();
  void PlantAll(const engine::SpriteRenderer& spriteRenderer, engine::Node& island);
  void Plant(engine::Vec3 position, engine::Color color, engine::Node& island) const;
  void LogCounts() const;

  /// How the island's name begins. Capitals here count as small letters.
  std::string childName;
  engine::Asset<engine::Material> material;
  engine::Ref<engine::Node> tree;
  /// The pixels from one plant to the next.
  int treeDensity = 0;
  float yOffset = 0.1f;
  /// The number of plants, by the key of their colour, in the order the colours were first met.
  std::vector<std::pair<std::string, int>> dic;
};

}  // namespace game
