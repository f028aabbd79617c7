/*
 * Keeps the listeners of each event in calling order and runs them when the event is raised.
 * Registering and removing go through Bus::Change, which builds a new list and swaps it in, while
 * Deliver walks the list it found. Both lists point to the same Listener objects, so a mark set
 * through one is seen at once by a broadcast under way. The bus lives in an engine slot that these
 * calls share.
 */
#include "core/framework/custom_event_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

struct Listener {
  engine::Owner owner;
  engine::Connection connection;
  CustomEventManager::EventHandler handler;
  std::any identity;
  bool isOnce;
  /// The connection with which the owner first registered for anything.
  engine::Connection seniority;
  // Removal sets this mark at once; the entry itself leaves the list at the next Change for its
  // event.
  bool removed = false;
};

using Listeners = std::vector<std::shared_ptr<Listener>>;

/// The listeners of each event, in calling order. A list is replaced and never changed, so that a broadcast can walk
/// the one that it found without copying it.
struct Bus {
  std::shared_ptr<const Listeners> Find(std::string_view event) const {
    const auto found = byEvent.find(event);
    return found != byEvent.end() ? found->second : nullptr;
  }

  void Change(std::string_view event, const std::function<void(Listeners&)>& change) {
    std::shared_ptr<const Listeners>& current = byEvent[std::string(event)];
    Listeners next = current ? *current : Listeners();
    change(next);
    std::erase_if(next, [](const auto& listener) { return listener->removed || listener->owner.IsGone(); });
    current = std::make_shared<const Listeners>(std::move(next));
  }

  void RemoveOwners(const std::function<bool(engine::Owner)>& matches) {
    // Change finds each key already present here, so the map gains no entry while it is walked.
    for (const auto& entry : byEvent) {
      Change(entry.first, [&matches](Listeners& listeners) {
        for (const auto& listener : listeners) listener->removed |= matches(listener->owner);
      });
    }
    // An owner that registers again after this starts at the back, as its earlier place is
    // forgotten.
    std::erase_if(seniorities, [&matches](const auto& entry) { return matches(entry.first.first); });
  }

  std::map<std::string, std::shared_ptr<const Listeners>, std::less<>> byEvent;
  /// Lasting and one-shot registrations each have their own order of owners.
  std::map<std::pair<engine::Owner, bool>, engine::Connection> seniorities;
  uint64_t connectionsMade = 0;
};

}  // namespace

void CustomEventManager::OffListener(engine::Owner owner, std::string_view event, engine::Connection connection) {
  Remove(owner, event, [connection](engine::Connection other, const std::any&) { return other == connection; });
}

void CustomEventManager::OffListenerAll(engine::Owner owner) {
  engine::Slot<Bus>().RemoveOwners([owner](engine::Owner other) { return other == owner; });
}

void CustomEventManager::ClearUnusedListener() { engine::Slot<Bus>().RemoveOwners(ObjectIsNull); }

engine::Connection CustomEventManager::Add(Delivery delivery, engine::Owner owner, std::string_view event,
                                           EventHandler handler, std::any identity) {
  auto& bus = engine::Slot<Bus>();
  const engine::Connection connection{++bus.connectionsMade};
  const bool isOnce = delivery == Delivery::Once;
  // try_emplace keeps the first connection of an owner. If A registers for X (1), B for Y (2) and
  // A for Y (3), A carries seniority 1 into Y and is called before B.
  const engine::Connection seniority = bus.seniorities.try_emplace({owner, isOnce}, connection).first->second;
  bus.Change(event, [&](Listeners& listeners) {
    const auto turn = [](const auto& listener) { return std::pair(listener->isOnce, listener->seniority); };
    // upper_bound places a newcomer after its equals, so an owner's own handlers run in order of
    // registration, which the backward search in Remove relies on to find the latest.
    listeners.insert(
        std::ranges::upper_bound(listeners, std::pair(isOnce, seniority), {}, turn),
        std::make_shared<Listener>(owner, connection, std::move(handler), std::move(identity), isOnce, seniority));
  });
  return connection;
}

void CustomEventManager::Remove(engine::Owner owner, std::string_view event, const Matcher& matches) {
  engine::Slot<Bus>().Change(event, [&](Listeners& listeners) {
    for (const bool isOnce : {false, true}) {
      const auto latest = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& each) {
        return !each->removed && each->isOnce == isOnce && each->owner == owner &&
               matches(each->connection, each->identity);
      });
      if (latest != listeners.rend()) (*latest)->removed = true;
    }
  });
}

void CustomEventManager::Deliver(const engine::Owner* onlyTo, std::string_view event, const std::any& udata) {
  const std::shared_ptr<const Listeners> listeners = engine::Slot<Bus>().Find(event);
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (listener->removed || listener->owner.IsGone() || (onlyTo != nullptr && listener->owner != *onlyTo)) continue;
    // Marked before the call, so a one-shot handler that raises the same event again is not run a
    // second time.
    listener->removed = listener->isOnce;
    listener->handler(event, udata);
  }
}

}  // namespace game
