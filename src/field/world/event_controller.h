#pragma once

#include <any>
#include <map>
#include <string>

#include "core/framework/action.h"
#include "core/framework/custom_event_manager.h"

namespace game {

/// A handler of the hub, with something more to do that whoever registered it has supplied.
struct EventClass {
  CustomEventManager::EventHandler eventAction;
  Action callBack;
};

/// The field's end of the event bus. It applies upgrades, boosters and purchases to the player, leads through the first
/// steps of the tutorial, and announces the load.
class EventController : public engine::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;

  /// The first registration of a name holds.
  void AddEvent(std::string_view eventName, EventClass eventClass);
  /// Empty for a name that is not registered.
  EventClass BroadCast(std::string_view eventName) const;
  void RemoveEvent(std::string_view eventName);
  static void DispatchEvent(Event<> event) { CustomEventManager::DispatchEvent(event); }
  /// Registers the steps of the tutorial that are still to come.
  void AddEvents();
  /// Has `crossing` run whenever the player chooses an island.
  void AddCrossing(Action crossing) {
    Add(CustomEventNames::OnEnterNextLevel, &EventController::OnEnterNextLevel, std::move(crossing));
  }
  static void OnWeedProgressUpdate();

 private:
  struct Registration {
    EventClass eventClass;
    engine::Connection connection;
  };

  template <class Payload, class Handler>
  void Add(Event<Payload> event, Handler handler, Action callBack = {}) {
    const auto eventAction = [this, handler](std::string_view, [[maybe_unused]] const std::any& payload) {
      if constexpr (std::is_void_v<Payload>) {
        (this->*handler)();
      } else {
        (this->*handler)(std::any_cast<const Payload&>(payload));
      }
    };
    AddEvent(event, {eventAction, std::move(callBack)});
  }
  void RunCallback(std::string_view eventName) const { RunIfSet(BroadCast(eventName).callBack); }

  void OnEnterNextLevel() { RunCallback(CustomEventNames::OnEnterNextLevel); }
  void ShowOverGameEffect() { RunCallback(CustomEventNames::ShowOverGameEffect); }
  void SetGamePlayState();
  void UpgradeAttribute(UpgradeItem item);
  void UpdateOnInGameBooster(BoosterType type);
  void BoughtProps(BoughtItem item);
  void FirstSellSeed();
  void FirstInProperty();
  void FirstCostMonay();
  void FirstInNextLevel();
  void SaleAllWeed(bool money);

  std::map<std::string, Registration, std::less<>> eventDic;
};

}  // namespace game
