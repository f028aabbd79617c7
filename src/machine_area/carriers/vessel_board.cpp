/*
 * Writes the vessel's targets, capacity and hold to the texts of the sign, recounting the hold
 * from the items at each call.
 */
#include "machine_area/carriers/vessel_board.h"

#include "core/framework/extension_tools.h"
#include "engine/ui/text.h"

namespace game {

void VesselBoard::Describe(engine::Fields<VesselBoard>& fields) {
  fields("rows", &VesselBoard::rows)("myStoreTexts", &VesselBoard::myStoreTexts);
  fields("tipText", &VesselBoard::tipText)("capacityText", &VesselBoard::capacityText);
}

void VesselBoard::ShowTarget(const LevelTarget& target) const {
  rows.Show(target);
  ExtensionTools::AssignText(tipText, target.IsMet() ? "Go To Next Level" : "Need");
}

void VesselBoard::SetCapacityText(int capacity) const {
  ExtensionTools::AssignText(capacityText, "Capacity: " + ExtensionTools::ToShortString(capacity));
}

void VesselBoard::SetStoreTexts(const ItemStack& hold) const {
  std::array<int, 4> counts{};
  // The kind's number is the index, so a kind beyond the fourth makes `at` throw.
  for (const auto item : hold.Items()) ++counts.at(static_cast<size_t>(item->GetWeedType()));
  for (size_t kind = 0; kind < counts.size(); ++kind) {
    ExtensionTools::AssignText(myStoreTexts[kind], ExtensionTools::ToShortString(counts[kind]));
    // Hides the text's whole parent when there is none of that kind: counts of 0, 3, 0, 0 leave
    // only the second entry visible.
    myStoreTexts[kind]->GetNode().Parent()->SetActive(counts[kind] > 0);
  }
}

}  // namespace game
