/*
 * Brings cut plants back: StartGrow launches a routine once the level is above 1, and that routine
 * calls Grow at fixed intervals. Grow works on the lists that DataController keeps, hands each due
 * plant to Regrow and then drops it from the list of cut plants.
 */
#include "field/plants/map_grow_controller.h"

#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "field/plants/create_controller.h"
#include "field/plants/data_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"

namespace game {
namespace {

constexpr double groupGrowInterval = 10;

void Regrow(int treeIndex) {
  auto& data = DataController::Instance();
  const TreeData& cut = *data.GetTreeDataList().at(treeIndex);
  // A record that is already uncut is left alone, so a plant that is listed twice regrows once.
  if (cut.CheckTreeState(TreeState::NoCut)) return;
  // A record of its own, because the old one still belongs to a piece.
  const auto plant = std::make_shared<TreeData>(cut);
  plant->SetTreeState(TreeState::NoCut);
  data.RecoverTreeDataLists(plant);

  auto& placeholder = GameManager::Pools().CreateObject<CreateController>(AssetPath::Create, plant->treePos);
  placeholder.SetTreeData(plant, true);
  GameManager::Pools().Recycle(AssetPath::Create, placeholder.GetNode());
}

}  // namespace

void MapGrowController::StartGrow() {
  StopGrow();
  if (ArchiveSystem::CurrentLevel() > 1) checks = StartRoutine(CheckRegularly());
}

void MapGrowController::Grow() {
  auto& data = DataController::Instance();
  // One reading of the clock serves both the loop and the removal below. With two, a plant falling
  // due in between would leave the list without having regrown.
  const auto isDue = [now = Helper::Time()](const TreeData& cut) { return now >= cut.ShouldGrowTemp; };
  std::erase_if(data.GetData()->overgrown,
                [](const TreeRecord& piece) { return !piece->CheckTreeState(TreeState::CutNoFly); });
  for (const TreeData& cut : data.GetBeCutTreeList()) {
    if (isDue(cut)) Regrow(cut.treeIndex);
  }
  std::erase_if(data.GetBeCutTreeList(), isDue);
}

engine::Routine MapGrowController::CheckRegularly() {
  for (;;) {
    co_await engine::Seconds(groupGrowInterval);
    Grow();
  }
}

}  // namespace game
