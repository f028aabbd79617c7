/*
 * Sells the player's load one layer at a time. Sell fixes the island whose prices count, and
 * CarToStore pays for a layer, sends its pieces to the store and lets the last piece start the
 * next layer. This goes on until the load is gone or a player who drove in has left.
 */
#include "field/zones/recycle_store.h"

#include <climits>

#include "core/economy/currency_system.h"
#include "core/save/archive_system.h"
#include "field/plants/data_controller.h"
#include "field/player/player_controller.h"
#include "field/player/seed_controller.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"

namespace game {

void RecycleStore::EnterAction(engine::Node& /*obj*/) {
  // Set before Sell, because the first check in CarToStore reads both flags.
  SetBoolValue(true, true);
  if (ArchiveSystem::CurrentLevel() > 1) {
    ShowAreaUnlockPanel();
  } else {
    Sell({});
  }
}

void RecycleStore::SetBoolValue(bool isInTriggerValue, bool selfSellValue) {
  isInTrigger = isInTriggerValue;
  selfSell = selfSellValue;
}

void RecycleStore::Sell(Action action) {
  currentLevel = ArchiveSystem::CurrentLevel();
  if (currentLevel > 1) return;
  CarToStore([action = std::move(action)] {
    RunIfSet(action);
    EventController::DispatchEvent(CustomEventNames::OnSaleAmountUpdate);
  });
}

void RecycleStore::CarToStore(const Action& action) {
  PlayerController& player = GameManager::Player();
  // Checked between layers, so a layer already begun is paid in full even if the player leaves;
  // action runs either way.
  if (player.StackSize() == 0 || (selfSell && !isInTrigger)) {
    RunIfSet(action);
    return;
  }
  CancelFirstSellSeedEvent();
  const PlayerController::Pieces layer = player.UnloadLayer(INT_MAX);
  double sum = 0;
  for (const auto piece : layer) sum += DataController::PriceOf(currentLevel, piece->GetTreeData()->colorStr);
  const std::string paid = CurrencySystem::ObtainDollar(sum, false, true);

  const Action sellNextLayer = [self = engine::Ref(this), action] {
    EventController::OnWeedProgressUpdate();
    self->CarToStore(action);
  };

  for (const auto piece : layer) {
    // Prices of 2, 2 and 3 are paid once as 7, and only the third piece carries sellNextLayer, so
    // the three pieces do not start three sales.
    const bool isLast = piece == layer.back();
    piece->SellSeed(targetTrans->Position(), isLast, paid, isLast ? sellNextLayer : nullptr);
  }
}

void RecycleStore::ShowAreaUnlockPanel() { CustomEventManager::DispatchEvent(CustomEventNames::OnOfferAreaUnlock, 1); }

void RecycleStore::CancelFirstSellSeedEvent() {
  GameManager::Instance().FinishTutorialStep(BeginnerGuidance::kSellSeed);
}

}  // namespace game
