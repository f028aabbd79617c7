#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Names one listener of a `Signal`, so that it can be taken off again.
enum class Connection : uint64_t { None };

/// A list of listeners, called in the order in which they were connected.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Owner owner, Handler handler) {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.IsGone(); });
    listeners_.push_back({Connection{++connectionsMade_}, owner, std::move(handler)});
    return listeners_.back().connection;
  }

  void Disconnect(Connection connection) {
    std::erase_if(listeners_, [connection](const Listener& listener) { return listener.connection == connection; });
  }

  void DisconnectAll(Owner owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner; });
  }

  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  /// Calls a copy of the list, so a listener may change the list or destroy the signal.
  void Emit(Args... args) const {
    for (const Listener& listener : std::vector<Listener>(listeners_)) {
      if (!listener.owner.IsGone()) listener.handler(args...);
    }
  }

 private:
  struct Listener {
    Connection connection;
    Owner owner;
    Handler handler;
  };

  std::vector<Listener> listeners_;
  uint64_t connectionsMade_ = 0;
};

}  // namespace engine
