/*
 * Turns an item's index in the stack into a column, row and layer of the box, and places it there.
 */
#include "machine_area/items/sort_helper.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// At least one, also for a cell without size, which a model that failed to load has.
size_t CellsIn(float length, float cell) {
  // A result of 0 would make the slot arithmetic divide by zero.
  return cell > 0 ? std::max<size_t>(static_cast<size_t>(length / cell), 1) : 1;
}

}  // namespace

void SortHelper::HelpSort(const engine::MeshRenderer& sortAreaBoxMeshRenderer,
                          std::span<const engine::Ref<WeedItemBase>> entryWeedItemBases, bool hideUp, size_t first) {
  // Also covers an empty stack, for which `back` would be invalid.
  if (first >= entryWeedItemBases.size()) return;
  // The top item's size serves for the whole stack.
  const engine::Vec3 cell = entryWeedItemBases.back()->GetNode().Require<engine::MeshRenderer>().Bounds().Size();
  const engine::Bounds box = sortAreaBoxMeshRenderer.Bounds();
  const size_t columns = CellsIn(box.Size().x, cell.x);
  const size_t rows = CellsIn(box.Size().z, cell.z);
  const engine::Vec3 pitch(cell.z, cell.y, cell.x);

  for (size_t slot = first; slot < entryWeedItemBases.size(); ++slot) {
    // With 4 columns and 3 rows, slot 17 falls in layer 1, row 1, column 1.
    const size_t layer = slot / (columns * rows);
    const size_t row = slot / columns % rows;
    engine::Node& item = entryWeedItemBases[slot]->GetNode();
    item.SetPosition(box.min + engine::Vec3(slot % columns, layer, row) * pitch);
    // Layers 0 to 4 are shown. This also activates new items, which LayOut leaves to it when
    // `hideUp` is set.
    if (hideUp) item.SetActive(layer < kShownLayers);
  }
}

}  // namespace game
