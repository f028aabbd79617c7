/*
 * Makes creatCount copies of an item below one parent, at random whole-number positions, and
 * remembers them. Each press of S hands the whole list to SortHelper along with the box, then
 * turns the parent.
 */
#include "devtools/trials/size_test.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/keyboard.h"
#include "machine_area/items/sort_helper.h"

namespace game {

void SizeTest::Describe(engine::Fields<SizeTest>& fields) {
  fields("storeArea", &SizeTest::storeArea)("parent", &SizeTest::parent);
  fields("weedItemBase", &SizeTest::weedItemBase)("creatCount", &SizeTest::creatCount);
}

void SizeTest::OnCreate() {
  constexpr int kScatter = 10;
  auto& random = engine::Slot<engine::Random>();
  for (int i = 0; i < creatCount; ++i) {
    engine::Node& item = engine::Instantiate(weedItemBase->GetNode(), parent.Get());
    items.emplace_back(&item.Require<WeedItemBase>());
    item.SetPosition(glm::ivec3{random.Below(kScatter), random.Below(kScatter), random.Below(kScatter)});
    item.SetActive(true);
  }
}

void SizeTest::OnStep() {
  constexpr float kQuarterTurn = 90;
  if (!engine::Slot<engine::Keyboard>().WasPressed(engine::Key::S)) return;
  // The turn of an earlier press is undone first, so that each sort starts from the same
  // orientation. Afterwards the stack turns as one: a box at 90 degrees leaves the parent at 0,
  // and a box at 0 leaves it at -90.
  parent->SetLocalEuler({});
  SortHelper::HelpSort(*storeArea, items, /*hideUp=*/false);
  parent->SetLocalEuler({0, storeArea->GetNode().LocalEuler().y - kQuarterTurn, 0});
}

}  // namespace game
