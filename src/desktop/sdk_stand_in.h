#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/native/java_runtime.h"

namespace desktop {

/// Takes the place of the publisher's native SDK, and of the Java around it. It shows nothing, notes what it is sent,
/// and answers advertisements, logins and the file picker as told. Its interface thread is the start of the game's next
/// step.
class SdkStandIn : public engine::JavaRuntime {
 public:
  struct ReceivedCall {
    /// The name of the class or object that was called.
    std::string target;
    std::string method;
    engine::JavaArguments arguments;
  };

  struct AdAnswer {
    int result = 1;
    /// How much later than the next step it comes.
    int delaySteps = 0;
    bool never = false;
  };

  /// The arguments of each call of one method, oldest first.
  std::vector<engine::JavaArguments> Calls(std::string_view method) const;
  /// The first argument of each, for methods where that is a text: the JSON of a request, the name of an event.
  std::vector<std::string> Texts(std::string_view method) const;
  /// Has a message delivered in the game's next step.
  void Send(engine::NativeMessage message) { messages_.push_back(std::move(message)); }

  engine::JavaObject CurrentActivity() override { return Handle("activity"); }
  engine::JavaObject FindClass(std::string_view name) override { return Handle(name); }
  engine::JavaValue StaticField(engine::JavaObject type, std::string_view name) override;
  engine::JavaObject NewObject(engine::JavaObject type, const engine::JavaArguments& arguments) override;
  engine::JavaValue Call(engine::JavaObject object, std::string_view method,
                         const engine::JavaArguments& arguments) override;
  engine::JavaValue CallStatic(engine::JavaObject type, std::string_view method,
                               const engine::JavaArguments& arguments) override;
  void Post(engine::JavaObject activity, std::function<void(JavaRuntime&)> task) override;
  std::vector<engine::NativeMessage> TakeMessages() override;

  AdAnswer rewardedVideo;
  AdAnswer interstitial;
  /// The access token that a social login yields. Without one it fails.
  std::optional<std::string> socialToken;
  /// The JSON that the file picker answers with. Without any it is cancelled.
  std::optional<std::string> pickedFiles;
  std::map<std::string, std::string> remoteConfig;
  /// What methods return, by name. Otherwise an object's method gives null, and a static one an object of its class.
  std::map<std::string, engine::JavaValue> results;
  /// The methods that throw.
  std::set<std::string> failing;

  /// Only the latest calls are kept.
  std::deque<ReceivedCall> received;
  size_t receivedLimit = 1000;

 private:
  struct PendingAnswer {
    int stepsLeft;
    engine::NativeMessage message;
  };

  engine::JavaObject Handle(std::string_view name);
  const std::string& NameOf(engine::JavaObject object) const { return names_.at(static_cast<size_t>(object)); }
  void Record(engine::JavaObject target, std::string_view method, const engine::JavaArguments& arguments);
  engine::JavaValue ResultOr(std::string_view method, const engine::JavaValue& usual) const;
  void Answer(const AdAnswer& answer, std::string method, std::string argument);
  void AnswerLogin(const std::string& request);

  /// An object is nothing but a name, and its handle the place of that name here.
  std::vector<std::string> names_;
  std::vector<std::function<void(JavaRuntime&)>> posted_;
  std::vector<PendingAnswer> answers_;
  std::vector<engine::NativeMessage> messages_;
};

}  // namespace desktop
