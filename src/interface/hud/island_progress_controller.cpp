/*
 * Tracks the island's targets and, once they are met, opens the way on and pays three rewards. The
 * open state lives in ValueSystem, not in the panel, and doubles as the mark that payment is done.
 * A collected item leads through OnGetWeedItem to RefreshEnableNext, then to GetReward and
 * PayStar. Entering the next island clears the mark and loads a new target. ProgressStarController
 * shows a single star and pays through the same PayStar.
 */
#include "interface/hud/island_progress_controller.h"

#include "core/config/in_game_static_config.h"
#include "core/economy/value_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "interface/dialogs/dialogs_manager.h"
#include "interface/hud/currency_counters.h"
#include "interface/hud/toast_controller.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

// The values index rewardIcons and pick the branch in PayStar, so their order must match that of
// the icons.
enum Star { kFlag, kDollars, kDiamonds };

int64_t TwoStarReward() {
  const auto& rewards = InGameStaticConfig::instance().twoStarsReward;
  // Keys run from 1 to the table's size and then repeat: with 5 entries, level 5 takes key 5 and
  // level 6 takes key 1 again. The table must not be empty, since its size is the divisor.
  return rewards.at((ArchiveSystem::CurrentLevel() - 1) % static_cast<int>(rewards.size()) + 1);
}

}  // namespace

void IslandProgressController::Describe(engine::Fields<IslandProgressController>& fields) {
  fields("rows", &IslandProgressController::rows)("rewardIcons", &IslandProgressController::rewardIcons);
}

void IslandProgressController::OnCreate() {
  using Self = IslandProgressController;
  Initialize();
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterNextArea, &Self::OnNextDialogArouse);
  CustomEventManager::OnListener(this, CustomEventNames::OnNextLevelBagClear, &Self::OnEnterNextLevel);
  CustomEventManager::OnListener(this, CustomEventNames::OnGetWeedItem, &Self::OnGetWeedItem);
}

bool IslandProgressController::EnableNext() { return ValueSystem::enableNext(); }

void IslandProgressController::SetEnableNext(bool enabled) { ValueSystem::SetEnableNext(enabled); }

void IslandProgressController::PayStar(int index, const engine::Node& icon) {
  if (index == kFlag) {
    ToastController::ShowNextLevelToast(icon);
    CustomEventManager::DispatchEvent(CustomEventNames::ShowOverGameEffect);
  } else if (index == kDollars) {
    DollarAreaController::instance()->OnTwoStars(icon, TwoStarReward());
  } else {
    DiamondAreaController::instance()->OnThreeStars(icon);
  }
}

void IslandProgressController::Initialize() {
  // The target has to be loaded before RefreshEnableNext tests it, and the arrows follow the
  // outcome of that test.
  SetStartState();
  RefreshEnableNext(false);
  MachineAreaManager::Instance()->SetArrows(EnableNext());
}

void IslandProgressController::SetStartState() {
  target = LevelTarget::OfCurrentIsland();
  SetTargetTexts();
}

void IslandProgressController::RefreshEnableNext(bool getReward) {
  // Once the way is open this returns at once, so items collected later do not pay the stars
  // again.
  if (EnableNext() || !target.IsMet()) return;
  SetEnableNext(true);
  if (getReward) {
    GetReward();
    MachineAreaManager::Instance()->SetArrows(true);
  } else {
    for (const auto icon : rewardIcons) icon->SetActive(false);
  }
}

void IslandProgressController::GetReward() {
  for (const int star : {kFlag, kDollars, kDiamonds}) {
    rewardIcons[star]->SetActive(star == kFlag);
    PayStar(star, *rewardIcons[star]);
  }
}

void IslandProgressController::OpenNextDialog() { DialogsManager::OpenDialogMaps(); }

void IslandProgressController::OnGetWeedItem() {
  SetTargetTexts();
  RefreshEnableNext(true);
}

void IslandProgressController::OnEnterNextLevel() {
  // Until this is cleared, RefreshEnableNext would skip the new island's targets.
  SetEnableNext(false);
  SetStartState();
  for (const int star : {kFlag, kDollars, kDiamonds}) rewardIcons[star]->SetActive(star != kFlag);
}

void IslandProgressController::OnNextDialogArouse() {
  if (EnableNext()) OpenNextDialog();
}

void ProgressStarController::Describe(engine::Fields<ProgressStarController>& fields) {
  using Self = ProgressStarController;
  fields("bg", &Self::bg)("star", &Self::star)("fx", &Self::fx)("rewardIcons", &Self::rewardIcons);
}

void ProgressStarController::SetStatus(bool earned) {
  earned ? On() : Off();
  status = earned;
}

void ProgressStarController::On() {
  star->SetActive(true);
  // Switching it off first makes the effect start over even if it is still active from an earlier
  // run.
  ExtensionTools::TrySetActive(fx, false);
  ExtensionTools::TrySetActive(fx, true);
}

void ProgressStarController::SetRewardIcon(int index) {
  rewardIconIndex = index;
  rewardIcons.at(index)->SetActive(true);
}

void ProgressStarController::OnEnterNextLevel() {
  SetStatus(false);
  // The index outlives the reward, so the same icon returns for the next island.
  SetRewardIcon(rewardIconIndex);
}

void ProgressStarController::GetReward(bool realGet) {
  SetStatus(true);
  engine::Node& icon = *rewardIcons.at(rewardIconIndex);
  icon.SetActive(false);
  if (realGet) IslandProgressController::PayStar(rewardIconIndex, icon);
}

}  // namespace game
