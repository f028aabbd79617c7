#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class WeedItemBase;

/// Scatters items, and stacks them in a box when S is pressed, to show how many of them the box holds.
class SizeTest : public engine::Component {
 public:
  static void Describe(engine::Fields<SizeTest>& fields);

  void OnCreate() override;
  void OnStep() override;

 private:
  engine::Ref<engine::MeshRenderer> storeArea;
  engine::Ref<engine::Node> parent;
  engine::Ref<WeedItemBase> weedItemBase;
  int creatCount = 250;
  /// The bottom of the stack comes first.
  std::vector<engine::Ref<WeedItemBase>> items;
};

}  // namespace game
