#pragma once

#include <span>

#include "machine_area/items/weed_item_base.h"

namespace game {

/// Lays a stack of items out in layers of rows and columns.
class SortHelper {
 public:
  static constexpr size_t kShownLayers = 5;

  /// Fills a box from its lowest corner, the first item first. With `hideUp` only the lowest layers are shown.
  /// Items before `first` are taken to be in their places already.
  static void HelpSort(const engine::MeshRenderer& sortAreaBoxMeshRenderer,
                       std::span<const engine::Ref<WeedItemBase>> entryWeedItemBases, bool hideUp, size_t first = 0);
};

}  // namespace game
