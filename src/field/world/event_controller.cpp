/*
 * Ties named game events to what the field does about them, from boosters and purchases to
 * tutorial arrows and the sale of the load. OnStart registers the standing handlers and AddEvents
 * those of the tutorial. AddEvent files a handler under its name with its connection, which
 * RemoveEvent needs to disconnect it. The handlers ask GameManager for the player object when the
 * event comes, so they act on the one in use at that moment.
 */
#include "field/world/event_controller.h"

#include "core/economy/booster_system.h"
#include "core/economy/currency_system.h"
#include "core/framework/extension_tools.h"
#include "field/plants/data_controller.h"
#include "field/player/human_controller.h"
#include "field/player/player_controller.h"
#include "field/world/arrow_controller.h"
#include "field/world/game_manager.h"
#include "field/world/pool_controller.h"
#include "field/zones/next_level_store.h"

namespace game {
namespace {

using Events = CustomEventNames;

// Item numbers to compare with `itemIndex`, not amounts.
constexpr int kBackpackCapacity = 4;
constexpr int kTruckCapacity = 6;

bool IsDone(const char* step) { return DataController::Instance().CheckGuidanceDic(step); }

void GuideUnlessDone(const char* step) {
  // Checked again here, because a step can be finished after its listener was added.
  if (!IsDone(step)) GameManager::Instance().GetArrowController().Guide(step);
}

void ShowPierGlow() {
  ExtensionTools::RequireNode("Trigger/NextLevelStore").Require<NextLevelStore>().ShowEffect(true);
}

}  // namespace

void EventController::OnStart() {
  Add(Events::SetGamePlayState, &EventController::SetGamePlayState);
  Add(Events::UpgradeAttribute, &EventController::UpgradeAttribute, [] { GameManager::Instance().UpProperty(true); });
  Add(Events::OnInGameBoosterAdded, &EventController::UpdateOnInGameBooster);
  Add(Events::OnInGameBoosterRemoved, &EventController::UpdateOnInGameBooster);
  Add(Events::ShowOverGameEffect, &EventController::ShowOverGameEffect, ShowPierGlow);
  Add(Events::BoughtProps, &EventController::BoughtProps);
  // The bar turns endless at once, so the carrier must too.
  CustomEventManager::OnListener(this, Events::OnMaxCapacityObtained,
                                 [this] { UpdateOnInGameBooster(BoosterType::InfinityCapacity); });
  CustomEventManager::OnListener(this, Events::OnSaleAllWeed, &EventController::SaleAllWeed);
}

void EventController::OnDestroy() {
  while (!eventDic.empty()) RemoveEvent(eventDic.rbegin()->first);
}

void EventController::AddEvent(std::string_view eventName, EventClass eventClass) {
  // The first handler under a name stays, and a second one is ignored.
  if (eventDic.contains(eventName)) return;
  // Connected before the next line moves `eventClass` into the dictionary.
  const engine::Connection connection = CustomEventManager::OnListener(eventName, eventClass.eventAction);
  eventDic.emplace(eventName, Registration{std::move(eventClass), connection});
}

EventClass EventController::BroadCast(std::string_view eventName) const {
  const auto found = eventDic.find(eventName);
  // An unknown name gives an empty EventClass rather than an error.
  return found != eventDic.end() ? found->second.eventClass : EventClass{};
}

void EventController::RemoveEvent(std::string_view eventName) {
  const auto found = eventDic.find(eventName);
  if (found == eventDic.end()) return;
  // Has to come before the erase, which destroys the stored connection.
  CustomEventManager::OffListener(eventName, found->second.connection);
  eventDic.erase(found);
}

void EventController::AddEvents() {
  // Steps that are already done get no listener. The one for the next level is added regardless.
  if (!IsDone(BeginnerGuidance::kSellSeed)) Add(Events::FirstSellSeed, &EventController::FirstSellSeed);
  if (!IsDone(BeginnerGuidance::kUpProperty)) {
    Add(Events::FirstInProperty, &EventController::FirstInProperty);
    Add(Events::FirstCostMonay, &EventController::FirstCostMonay);
  }
  Add(Events::FirstInNextLevel, &EventController::FirstInNextLevel);
}

void EventController::OnWeedProgressUpdate() {
  auto& data = DataController::Instance();
  CustomEventManager::DispatchEvent(Events::OnWeedProgressUpdate, {.carryingCapacity = data.GetCutTreeNum(),
                                                                   .fullCapacity = data.GetMaxVolume_Value(),
                                                                   .currentHarvest = data.CollectTreeNum(),
                                                                   .fullHarvest = data.AllTreeNum()});
}

void EventController::SetGamePlayState() { GameManager::Instance().gameState = GameState::PLAY; }

void EventController::UpgradeAttribute(UpgradeItem item) {
  // A grant can raise a level during the start-up; the player reads it when it is set up.
  if (!GameManager::Instance().GetPlayerController()) return;
  RunCallback(Events::UpgradeAttribute);
  // Only these two upgrades change the capacity that the progress event reports, so the others
  // send none.
  if (item.itemIndex == kBackpackCapacity || item.itemIndex == kTruckCapacity) OnWeedProgressUpdate();
}

void EventController::UpdateOnInGameBooster(BoosterType type) {
  const auto player = GameManager::Instance().GetPlayerController();
  if (!player) return;
  // Null when the object in use is not the walker, in which case the walker's own effects are
  // skipped.
  auto* walker = player->GetNode().Get<HumanController>();
  switch (type) {
    case BoosterType::LargerBlade:
      if (walker != nullptr) walker->UpdateHarvesterRotController();
      player->AddFork(true);
      break;
    case BoosterType::InfinityCapacity: DataController::Instance().GetMaxVolume(); break;
    case BoosterType::IgnoreResistance:
      // The same handler serves a booster's start and its end, so the present state is asked for
      // rather than taken from the event.
      if (walker != nullptr) walker->SetEffectActive(BoosterSystem::IsActive(type));
      break;
    case BoosterType::DoubleGain: break;
  }
}

void EventController::BoughtProps(BoughtItem item) {
  auto& game = GameManager::Instance();
  const auto next = game.FindPlayer(GameManager::PlayerName(item.truckIndex, item.skinIndex));
  if (!next) return;
  // If the bought object is already in use, only its driver may change; load, properties and
  // progress stay as they are.
  const bool isSwap = next != game.GetPlayerController();
  if (isSwap) {
    // Must come before SetPlayerController, while Player() still answers with the old object that
    // hands over its load.
    next->TakeOverFrom(GameManager::Player());
    game.SetPlayerController(next);
    next->ShowChangeEffect();
  }
  if (isSwap || GameManager::HasDriver(item.truckIndex)) next->ChangeDriver(std::to_string(item.skinIndex));
  if (isSwap) {
    // Comes after the swap, so that the new object is the one in use when the properties are
    // applied.
    game.UpProperty(false);
    OnWeedProgressUpdate();
  }
}

void EventController::FirstSellSeed() { GuideUnlessDone(BeginnerGuidance::kSellSeed); }

void EventController::FirstInProperty() { GuideUnlessDone(BeginnerGuidance::kUpProperty); }

void EventController::FirstCostMonay() { GameManager::Instance().FinishTutorialStep(BeginnerGuidance::kUpProperty); }

void EventController::FirstInNextLevel() {
  GameManager::Instance().GetArrowController().Guide(BeginnerGuidance::kNextLevel);
}

void EventController::SaleAllWeed(bool money) {
  auto& data = DataController::Instance();
  // Pieces in the air arrive first, so that their records are moved between the lists before the
  // price is worked out.
  GameManager::Player().FinishFlights();
  // Reads the price before the next line changes the records that it is based on. Without `money`
  // the load goes in the same way, but nothing is paid.
  if (money) CurrencySystem::ObtainDollar(data.GetAllTreesPrice(), false, true);
  // The change answers with the number of records it covered, and the carried count falls by that
  // much.
  data.ReduceCutTreeNum(data.ChangeCollectTreeNoSellData());
  GameManager::Player().ResycleCarSeed();
  // Sent once at the end, when the counts and the stack are both up to date.
  OnWeedProgressUpdate();
}

}  // namespace game
