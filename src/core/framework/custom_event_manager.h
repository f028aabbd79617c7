#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/framework/custom_event_names.h"
#include "core/framework/singleton.h"
#include "engine/base/signal.h"

namespace game {

/// Owns the listeners that were registered without an owner.
class CustomEventListener : public engine::Object, public Singleton<CustomEventListener> {};

/// The bus on which the parts of the game tell each other what has happened.
///
///     CustomEventManager::OnListener(this, CustomEventNames::OnObtainAlbum, &Album::Unlock);
///     CustomEventManager::DispatchEvent(CustomEventNames::OnObtainAlbum, 3);
///
/// A handler is a member function of the owner or any other callable. It takes nothing, the event's payload, or the
/// arguments of an `EventHandler`, and is called until its owner is destroyed. Owners are served in the order in which
/// they first registered, one-shot handlers last. What a handler throws reaches the raiser.
class CustomEventManager {
 public:
  using EventHandler = std::function<void(std::string_view eventName, const std::any& udata)>;

  template <class Owner, class Name, class Handler>
  static engine::Connection OnListener(Owner* owner, Name event, Handler handler) {
    return Add(Delivery::Always, owner, event, Adapt(owner, event, handler), Identity(handler));
  }
  static engine::Connection OnListener(auto event, auto handler) { return OnListener(DefaultOwner(), event, handler); }

  template <class Owner, class Name, class Handler>
  static engine::Connection OnListenerOnce(Owner* owner, Name event, Handler handler) {
    return Add(Delivery::Once, owner, event, Adapt(owner, event, handler), Identity(handler));
  }
  static engine::Connection OnListenerOnce(auto event, auto handler) {
    return OnListenerOnce(DefaultOwner(), event, handler);
  }

  /// Takes back the latest lasting and the latest one-shot registration of a function or member function.
  template <class Function>
    requires std::is_pointer_v<Function> || std::is_member_function_pointer_v<Function>
  static void OffListener(engine::Owner owner, std::string_view event, Function function) {
    Remove(owner, event, [function](engine::Connection, const std::any& identity) {
      const auto* registered = std::any_cast<Function>(&identity);
      return registered != nullptr && *registered == function;
    });
  }
  /// Lambdas cannot be compared, so they are taken back by what their registration returned.
  static void OffListener(engine::Owner owner, std::string_view event, engine::Connection connection);
  static void OffListener(std::string_view event, auto handler) { OffListener(DefaultOwner(), event, handler); }
  static void OffListenerAll(engine::Owner owner = DefaultOwner());

  /// Tells those who are listening now; a handler that is added meanwhile hears the next one.
  static void DispatchEvent(Event<> event) { Deliver(nullptr, event, {}); }
  template <class Payload>
  static void DispatchEvent(Event<Payload> event, std::type_identity_t<Payload> payload) {
    Deliver(nullptr, event, std::move(payload));
  }

  /// Tells one owner only.
  static void DispatchEvent(engine::Owner owner, Event<> event) { Deliver(&owner, event, {}); }
  template <class Payload>
  static void DispatchEvent(engine::Owner owner, Event<Payload> event, std::type_identity_t<Payload> payload) {
    Deliver(&owner, event, std::move(payload));
  }

  static bool ObjectIsNull(engine::Owner key) { return key.IsGone(); }
  /// Frees what destroyed owners have left behind.
  static void ClearUnusedListener();

 private:
  enum class Delivery { Always, Once };
  using Matcher = std::function<bool(engine::Connection, const std::any& identity)>;

  static CustomEventListener* DefaultOwner() { return &CustomEventListener::Instance(); }

  static engine::Connection Add(Delivery delivery, engine::Owner owner, std::string_view event, EventHandler handler,
                                std::any identity);
  static void Remove(engine::Owner owner, std::string_view event, const Matcher& matches);
  static void Deliver(const engine::Owner* onlyTo, std::string_view event, const std::any& udata);

  template <class Handler>
  static std::any Identity(const Handler& handler) {
    if constexpr (std::is_scalar_v<Handler>) return handler;
    return {};
  }

  template <class Payload>
  static const Payload& Unpack(Event<Payload>, const std::any& udata) {
    return std::any_cast<const Payload&>(udata);
  }

  template <class Owner, class Name, class Handler>
  static EventHandler Adapt(Owner* owner, Name event, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Adapt(owner, event, std::bind_front(handler, owner));
    } else if constexpr (std::invocable<Handler&, std::string_view, const std::any&>) {
      return handler;
    } else if constexpr (std::invocable<Handler&>) {
      return [handler](std::string_view, const std::any&) mutable { handler(); };
    } else {
      return [handler, event](std::string_view, const std::any& udata) mutable { handler(Unpack(event, udata)); };
    }
  }
};

}  // namespace game
