#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/custom_event_manager.h"
#include "support/test_app.h"

namespace test {

/// The whole game: every launch loads the main scene and runs until the loading screen is gone. A start-up that fails
/// throws its message, and leaves the run as it is to be looked at.
class TestGame : public TestApp {
 public:
  /// `prepare` runs before the first launch with the save files open. It may set saved values, write assets, change
  /// the host and begin to record events.
  explicit TestGame(const std::function<void(TestGame&)>& prepare = {});

  void Launch() override;

  static double Dollars();

  /// How often an event is raised from now on, through all restarts. Keep the reference.
  template <class Payload>
  const int& Count(game::Event<Payload> event) {
    const auto count = std::make_shared<int>();
    Listen(event, [count] { ++*count; });
    return *count;
  }

  /// The same for its payloads.
  template <class Payload>
  const std::vector<Payload>& Record(game::Event<Payload> event) {
    const auto payloads = std::make_shared<std::vector<Payload>>();
    Listen(event, [payloads](const Payload& payload) { payloads->push_back(payload); });
    return *payloads;
  }

 private:
  void Listen(auto event, auto handler) {
    registrations_.emplace_back([event, handler] { game::CustomEventManager::OnListener(event, handler); })();
  }
  void RunStartUp();

  std::vector<std::function<void()>> registrations_;
};

}  // namespace test
