/*
 * Plays the part of the Java side for a game that runs without it. Calls are recorded under the
 * name of their target, made to fail if so configured, and answered from preset results. Replies
 * that would come later, such as the end of an ad, are sent as native messages, which the game
 * collects with TakeMessages. That call also runs the posted tasks and counts down the delayed
 * answers, so nothing moves on unless it is made regularly.
 */
#include "desktop/sdk_stand_in.h"

#include <algorithm>
#include <utility>

#include "backend/auth_req.h"
#include "backend/file_browser_system.h"
#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/pellora_system.h"

namespace desktop {

using engine::JavaArguments;
using engine::JavaObject;
using engine::JavaValue;

namespace {

std::string FirstText(const JavaArguments& arguments) {
  return engine::JavaCast<std::string>(arguments.empty() ? JavaValue() : arguments.front());
}

// Expects a JSON object of texts as the first argument. Without a "channel" entry the answer is an
// empty text.
std::string ChannelOf(const JavaArguments& request) {
  return engine::FromJson<std::map<std::string, std::string>>(FirstText(request))["channel"];
}

}  // namespace

std::vector<JavaArguments> SdkStandIn::Calls(std::string_view method) const {
  std::vector<JavaArguments> calls;
  for (const ReceivedCall& call : received) {
    if (call.method == method) calls.push_back(call.arguments);
  }
  return calls;
}

std::vector<std::string> SdkStandIn::Texts(std::string_view method) const {
  std::vector<std::string> texts;
  for (const JavaArguments& arguments : Calls(method)) texts.push_back(FirstText(arguments));
  return texts;
}

JavaValue SdkStandIn::StaticField(JavaObject type, std::string_view name) {
  // A static field has no value of its own here: it is a handle named after its class and field,
  // so it can be recognised when it is passed on.
  return Handle(engine::Fill("{0}.{1}", NameOf(type), name));
}

JavaObject SdkStandIn::NewObject(JavaObject type, const JavaArguments& arguments) {
  Record(type, "new", arguments);
  // Objects share the handle of their class, so calls on any of them are recorded under the
  // class's name.
  return type;
}

JavaValue SdkStandIn::Call(JavaObject object, std::string_view method, const JavaArguments& arguments) {
  // Recording comes first because it throws for a method that is set to fail, and such a call must
  // not queue an answer.
  Record(object, method, arguments);
  if (method == "gameInitCompleted") {
    answers_.clear();  // They were meant for a run that has ended.
  } else if (method == "gameShowRewardVideoAd") {
    Answer(rewardedVideo, "NativeShowRewardVideoAd",
           game::JsonObject("isSuccess", rewardedVideo.result, "channel", ChannelOf(arguments)));
  } else if (method == "gameShowInterstitialAd") {
    Answer(interstitial, "NativeCloseInterstitialVideoAd", engine::ToText(interstitial.result));
  } else if (method == "gameAuthLogin") {
    AnswerLogin(FirstText(arguments));
  } else if (method == "gameObtainRemoteConfig") {
    // A key that is not configured falls through to the preset result at the end.
    if (const auto found = remoteConfig.find(FirstText(arguments)); found != remoteConfig.end()) return found->second;
  }
  return ResultOr(method, {});
}

JavaValue SdkStandIn::CallStatic(JavaObject type, std::string_view method, const JavaArguments& arguments) {
  Record(type, method, arguments);
  if (method == "openFileBrowser") {
    // Sent at once, without the delay that an ad's answer can have. No picked file counts as a
    // cancelled choice.
    Send({game::FileBrowserSystem::kNodeName, pickedFiles ? "NativeFileSelect" : "NativeFileSelectCancel",
          pickedFiles.value_or("")});
  }
  // Unless a result is preset, a static call answers with its own class's handle, on which further
  // calls can be made.
  return ResultOr(method, type);
}

void SdkStandIn::Post(JavaObject, std::function<void(JavaRuntime&)> task) { posted_.push_back(std::move(task)); }

std::vector<engine::NativeMessage> SdkStandIn::TakeMessages() {
  // The list is emptied before the tasks run, so one that posts another does not disturb this
  // loop; the new task waits for the next call.
  for (const auto& task : std::exchange(posted_, {})) {
    try {
      task(*this);
    } catch (const std::exception&) {
      // The game does not hear of what goes wrong on the interface thread.
    }
  }
  for (PendingAnswer& answer : answers_) {
    // A delay of 0 goes out in the first call after the request, as 0 drops to -1; a delay of 2
    // goes out in the third.
    if (--answer.stepsLeft < 0) Send(answer.message);
  }
  std::erase_if(answers_, [](const PendingAnswer& answer) { return answer.stepsLeft < 0; });
  return std::exchange(messages_, {});
}

JavaObject SdkStandIn::Handle(std::string_view name) {
  // A handle is an index into the names. With three names known, a fourth gets handle 3, and
  // asking for it again finds the same one. Names must therefore never be removed or reordered.
  const auto index = std::ranges::find(names_, name) - names_.begin();
  if (index == std::ssize(names_)) names_.emplace_back(name);
  return static_cast<JavaObject>(index);
}

void SdkStandIn::Record(JavaObject target, std::string_view method, const JavaArguments& arguments) {
  // The call is kept even if it is about to fail. Beyond the limit the oldest calls are dropped.
  received.push_back({NameOf(target), std::string(method), arguments});
  while (received.size() > receivedLimit) received.pop_front();
  if (failing.contains(std::string(method))) throw engine::JavaError(engine::Fill("{0} failed.", method));
}

JavaValue SdkStandIn::ResultOr(std::string_view method, const JavaValue& usual) const {
  const auto found = results.find(std::string(method));
  return found != results.end() ? found->second : usual;
}

void SdkStandIn::Answer(const AdAnswer& answer, std::string method, std::string argument) {
  // The game then waits for an answer that does not come, as with an ad that never reports back.
  if (answer.never) return;
  answers_.push_back({answer.delaySteps, {game::PelloraSystem::kNodeName, std::move(method), std::move(argument)}});
}

void SdkStandIn::AnswerLogin(const std::string& request) {
  // A request that cannot be read is treated as a default one, so the login is still answered.
  const auto asked = game::JsonTool::JsonToObject<game::AuthReq>(request).value_or(game::AuthReq());
  game::AuthData result{.authType = asked.authType, .token = socialToken.value_or("")};
  // Without a configured token the login fails with code -1, but the reply still names the type
  // that was asked for.
  if (!socialToken) {
    result.errorCode = -1;
    result.errorMessage = "There is no social login on the desktop.";
  }
  Send({game::PelloraSystem::kNodeName, "NativeAuthLogin", engine::ToJson(result)});
}

}  // namespace desktop
