/*
 * Shows the load as a bar, or as a pulsing endless one while capacity is unlimited, and announces
 * when the load becomes full. Progress events go through SetProgress, which updates the bar even
 * in endless mode. SetNormal relies on that, reading the bar's fill to decide whether the return
 * from endless mode must announce a full load.
 */
#include "interface/hud/capacity_progress_controller.h"

#include "core/economy/booster_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/world/event_controller.h"
#include "interface/hud/toast_controller.h"

namespace game {
namespace {

// Kept in a slot and not in the component, so that the static currentProgress() needs no instance.
struct Load {
  float currentProgress = 0;
};

}  // namespace

void CapacityProgressController::Describe(engine::Fields<CapacityProgressController>& fields) {
  using Self = CapacityProgressController;
  fields("normalProgress", &Self::normalProgress)("infinityProgress", &Self::infinityProgress);
  fields("progressBar", &Self::progressBar)("textProgress", &Self::textProgress)("fx", &Self::fx);
}

void CapacityProgressController::OnCreate() {
  using Self = CapacityProgressController;
  progressBar->SetFillAmount(0);
  Initialize();
  CustomEventManager::OnListener(this, CustomEventNames::OnWeedProgressUpdate, &Self::OnWeedProgressUpdate);
  CustomEventManager::OnListener(this, CustomEventNames::OnInGameBoosterAdded, &Self::OnInGameBoosterAdded);
  CustomEventManager::OnListener(this, CustomEventNames::OnInGameBoosterRemoved, &Self::OnInGameBoosterRemoved);
  CustomEventManager::OnListener(this, CustomEventNames::OnMaxCapacityObtained, &Self::OnMaxCapacityObtained);
}

float CapacityProgressController::currentProgress() { return engine::Slot<Load>().currentProgress; }

void CapacityProgressController::OnFull() {
  ToastController::OnShow(ExtensionTools::Translation("1015"), true);
  CustomEventManager::DispatchEvent(CustomEventNames::FirstSellSeed);
}

// A negative load counts as 0, and a capacity of 0 gives a ratio of 0 in place of a division by
// zero.
void CapacityProgressController::SetProgress(int current, int max, bool checkFull) {
  const int carried = std::max(0, current);
  const bool isFull = carried >= max;
  engine::Slot<Load>().currentProgress = max > 0 ? static_cast<float>(carried) / static_cast<float>(max) : 0;
  ExtensionTools::AssignText(textProgress, fmt::format("{0}<color=#00FF7F>/{1}</color>", carried, max));
  // Compares with the old fill and lastMax, so it must run before both are overwritten below.
  // Going from 80/100 to 100/100 announces, a second 100/100 does not, and 100/80 does again
  // because the capacity shrank.
  if (checkFull && !isInfinity && isFull && (progressBar->FillAmount() < 1 || lastMax > max)) OnFull();
  progressBar->SetFillAmount(currentProgress());
  fx->SetActive(max != 0 && (isFull || isInfinity));
  lastMax = max;
}

void CapacityProgressController::SetInfinity() {
  constexpr float kSwell = 1.1f;
  constexpr double kSeconds = 0.7;
  SetMode(true);
  fx->SetActive(true);
  const engine::Sequence pulse;
  for (const float scale : {kSwell, 1.0f}) {
    pulse.Append(engine::tween::Scale(*infinityProgress, scale, kSeconds).Eased(engine::Ease::Linear))
        .Join(engine::tween::Scale(*fx, scale, kSeconds).Eased(engine::Ease::Linear));
  }
  infinitySeq = pulse.Forever();
}

void CapacityProgressController::SetNormal() {
  // Read before SetMode clears it. SetProgress makes no announcement in endless mode, so a load
  // that filled up meanwhile is announced at the end here.
  const bool wasInfinity = isInfinity;
  const bool isFull = progressBar->FillAmount() >= 1;
  SetMode(false);
  fx->SetActive(isFull);
  if (isFull && wasInfinity) OnFull();
}

void CapacityProgressController::Initialize() {
  constexpr int kPlaceholder = 100;
  if (ArchiveSystem::MaxCapacity() || BoosterSystem::IsActive(BoosterType::InfinityCapacity)) {
    SetInfinity();
  } else {
    SetNormal();
    // Fills the bar with 100/100 until real figures arrive, without announcing it.
    SetProgress(kPlaceholder, kPlaceholder, false);
  }
}

void CapacityProgressController::OnInGameBoosterAdded(BoosterType type) {
  if (type == BoosterType::InfinityCapacity) SetInfinity();
}

void CapacityProgressController::OnInGameBoosterRemoved(BoosterType type) {
  if (type != BoosterType::InfinityCapacity || ArchiveSystem::MaxCapacity()) return;
  // Comes before SetNormal, so that progress reported by this call reaches the bar while
  // isInfinity still holds SetProgress back, and SetNormal judges by the new fill.
  EventController::OnWeedProgressUpdate();
  SetNormal();
}

void CapacityProgressController::SetMode(bool infinite) {
  isInfinity = infinite;
  // A pulse can be stopped at a size between 1 and 1.1, so the scales are reset after it is
  // killed.
  infinitySeq.Kill();
  normalProgress->SetActive(!infinite);
  infinityProgress->SetActive(infinite);
  infinityProgress->SetLocalScale(1);
  fx->SetLocalScale(1);
}

}  // namespace game
