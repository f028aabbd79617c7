/*
 * Takes the current island's row from the configured targets, compares it with the delivered
 * amounts in the save record, and draws the result. A LevelTarget keeps a copy of its row but
 * reads the delivered amounts anew at each call, so it stays valid while deliveries come in.
 * LevelTargetRows holds no target of its own and has to be shown again after a change.
 */
#include "machine_area/level_target.h"

#include <algorithm>

#include "core/config/game_config_manager.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

int Collected(WeedType kind) { return PlayerData::MachineAreaData().CollectedWeedItemAmount[kind]; }

}  // namespace

LevelTarget LevelTarget::OfCurrentIsland() {
  const auto& rows = GameConfigManager::Instance()->LevelTargetDataSo->LevelTargetDatas;
  LevelTarget target;
  // Levels count from 1: with 10 rows, level 10 takes index 9 and level 11 index 0. The table
  // needs at least one row.
  target.row = rows.at((ArchiveSystem::CurrentLevel() - 1) % rows.size());
  return target;
}

int LevelTarget::Required(WeedType kind) const {
  const std::array amounts{row.CollectItemAAmount, row.CollectItemBAmount, row.CollectItemCAmount,
                           row.CollectItemDAmount};
  return amounts.at(static_cast<size_t>(kind));
}

// A target type beyond BoxItem is cut down to it, so a row that asks for cigars still leads with
// boxes.
WeedType LevelTarget::MainKind() const { return std::min(static_cast<WeedType>(row.TargetType), WeedType::BoxItem); }

bool LevelTarget::IsMet() const {
  // Goes through all kinds, not just those on display; one with a required amount of 0 passes with
  // nothing delivered.
  return std::ranges::all_of(engine::ValuesOf<WeedType>(), [this](WeedType kind) { return IsMet(kind); });
}

bool LevelTarget::IsMet(WeedType kind) const { return Collected(kind) >= Required(kind); }

std::string LevelTarget::Progress(WeedType kind) const {
  return fmt::format("{0}/{1}", Collected(kind), Required(kind));
}

void LevelTargetRows::Describe(engine::Fields<LevelTargetRows>& fields) {
  fields("weedItemIcons", &LevelTargetRows::weedItemIcons)("targets", &LevelTargetRows::targets);
  fields("targetWeedItemIcons", &LevelTargetRows::targetWeedItemIcons)("targetTexts", &LevelTargetRows::targetTexts);
  fields("doneMarks", &LevelTargetRows::doneMarks);
}

void LevelTargetRows::Show(const LevelTarget& target) const {
  targets[1]->SetActive(target.AsksForCigars());
  const std::array kinds{target.MainKind(), WeedType::CigarItem};
  for (size_t i = 0; i < kinds.size(); ++i) {
    targetWeedItemIcons[i]->sprite = weedItemIcons[static_cast<size_t>(kinds[i])];
    ExtensionTools::AssignText(targetTexts[i], target.Progress(kinds[i]));
    if (doneMarks[i]) doneMarks[i]->SetActive(target.IsMet(kinds[i]));
  }
}

}  // namespace game
