#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "backend/login_record.h"
#include "backend/loopback_server.h"
#include "backend/pellora_api.h"
#include "backend/user_manager.h"
#include "core/platform_bridge/pellora_system.h"
#include "support/test_app.h"

namespace game {

/// An `App` that logs everything and whose settings lead to a server on loopback. Every credential in these tests has
/// "SECRET" in it.
class BackendFixture : public testing::Test, public test::TestApp {
 protected:
  static constexpr const char* kToken = "SECRET/token+1";

  BackendFixture() {
    host.settings = {{"pelloraHost", Address()},
                     {"clientId", test::LoopbackServer::kClientId},
                     {"clientSecret", test::LoopbackServer::kClientSecret}};
    LoadSystem();
  }

  void LoadSystem() {
    LoadYaml("- {name: PelloraSystem, PelloraSystem: {appGridlume: grid}}");
    engine::Slot<engine::Logger>().SetLowestLevel(engine::LogLevel::Info);
    PelloraSystem::Instance()->RequestErrorCallback.Connect({}, [this](const auto& error) { errors.push_back(error); });
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", server.Port()); }

  /// A login record as the backend writes it; `more` begins with a comma.
  static std::string Record(const std::string& token = kToken, const std::string& more = "") {
    return fmt::format(R"({{"uid":7,"id":"u7","username":"Ann","token":"{}","mac_key":"{}"{}}})", token,
                       test::LoopbackServer::KeyFor(token), more);
  }

  /// The network runs in real time, which the turned clock would outrun.
  void StepUntil(const std::function<bool()>& done) {
    WaitUntil([&done] { return done() || (std::this_thread::sleep_for(1ms), false); }, 400s);
  }

  template <class T>
  T Finish(engine::Task<T> task) {
    StepUntil([&task] { return task.IsDone(); });
    return task.Result();
  }

  /// What a task fails with.
  template <class T>
  std::string FailureOf(engine::Task<T> task) {
    try {
      Finish(task);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no failure";
  }

  std::vector<std::string> TakeRequests() {
    std::vector<std::string> summaries;
    for (const auto& request : server.Take()) summaries.push_back(request.summary);
    return summaries;
  }

  test::LoopbackServer server;
  std::vector<ErrorData> errors;
};

}  // namespace game
