/*
 * Carries the game's requests to the Java SDK. Most commands pack their arguments, often as one
 * JSON text, and go through CallNative, which posts them to the interface thread; the queries go
 * through Query, which calls Java directly and converts the answer. Both use the one bridge kept
 * in Channel and do nothing on a host without Java. Toasts, the gallery broadcast and the feedback
 * mail bypass that path and talk to Android or the host themselves.
 */
#include "core/platform_bridge/pellora_app_interaction.h"

#include <stdexcept>
#include <utility>

#include "core/framework/product.h"
#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/native_bridge.h"
#include "core/platform_bridge/vibrator_amplitude_data.h"
#include "engine/base/host.h"

namespace game {
namespace {

using engine::Java;
using engine::JavaCast;
using engine::JavaObject;

// State shared by the static functions, fetched through engine::Slot. The bridge only stores its
// two names at construction, so creating a Channel needs no Java.
struct Channel {
  NativeBridge appDelegate{"com.pellora.sdk.App", "mUnityPlayerDelegate"};
  bool initCompleted = false;
};

NativeBridge& Delegate() { return engine::Slot<Channel>().appDelegate; }

// Runs on the calling thread and waits for Java. Without an SDK the answer is T{}, which is "" for
// texts, false for flags and 0 for numbers, so callers cannot tell that case from a real empty
// answer.
template <class T>
T Query(std::string_view methodName, const engine::JavaArguments& args = {}) {
  if (!PelloraAppInteraction::HasSdk()) return T{};
  return JavaCast<T>(Java().Call(Delegate().GetBridgeObject(), methodName, args));
}

/// Escapes as a web form does, except that a space becomes "%20": mail programs would show a "+".
std::string EscapeForMail(std::string_view text) {
  // Characters that pass unchanged. Everything else is escaped byte by byte, so a letter of two
  // UTF-8 bytes becomes two escapes.
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!*()";
  std::string escaped;
  for (const char letter : text) {
    if (kPlain.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      // The cast matters where char is signed: the byte 0xC3 would otherwise be formatted as a
      // negative number instead of "%c3".
      escaped += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

}  // namespace

bool PelloraAppInteraction::HasSdk() { return engine::CurrentHost().java != nullptr; }

void PelloraAppInteraction::CallNative(const std::string& methodName, engine::JavaArguments args) {
  // Logged before the check, so a host without Java still shows which commands the game would have
  // sent.
  engine::LogInfo("CallNative_methodName {}", methodName);
  if (HasSdk()) Delegate().Post(methodName, std::move(args));
}

void PelloraAppInteraction::ShowRewardedVideo(const std::string& channel) {
  CallNative("gameShowRewardVideoAd", {JsonObject("channel", channel)});
}

void PelloraAppInteraction::ShowInterstitialAd(const std::string& channel) {
  CallNative("gameShowInterstitialAd", {JsonObject("channel", channel)});
}

void PelloraAppInteraction::ToggleBanner(int status, const std::string& channel) {
  CallNative("gameToggleBanner", {JsonObject("status", status, "channel", channel)});
}

void PelloraAppInteraction::ToggleMrec(int status, const std::string& channel) {
  CallNative("gameToggleMrec", {JsonObject("status", status, "channel", channel)});
}

void PelloraAppInteraction::ToggleNative(int status, float position, const std::string& channel) {
  CallNative("gameToggleNativeAd", {JsonObject("status", status, "channel", channel, "position", position)});
}

void PelloraAppInteraction::GameInitCompleted() {
  // The flag is set in the same step that reads it, and also when there is no SDK, so later calls
  // stop here.
  if (!std::exchange(engine::Slot<Channel>().initCompleted, true)) CallNative("gameInitCompleted");
}

void PelloraAppInteraction::GameLogEvent(const std::string& key, const std::string& json,
                                         std::vector<EventPlatform> eventPlatform) {
  // An empty list means the normal pair, so a caller cannot use it to send an event nowhere.
  if (eventPlatform.empty()) eventPlatform = EventPlatformParams::CreateNormal();
  std::vector<std::string> destinations;
  // The SDK receives the enumerator names in lower case, "umeng" and "firebase" for the normal
  // pair. Renaming an enumerator therefore changes what is sent.
  for (const EventPlatform platform : eventPlatform) destinations.push_back(engine::ToLower(engine::NameOf(platform)));
  CallNative("gameLogEvent", {key, json, engine::ToJson(destinations)});
}

void PelloraAppInteraction::GameScreenViewEvent(const std::string& screenName) {
  // The destination is given explicitly, which keeps this event from the default pair and thus
  // from Umeng.
  GameLogEvent("screen_view", JsonObject("screen_name", screenName, "screen_class", "MainPage"),
               {EventPlatform::FireBase});
}

void PelloraAppInteraction::GameEnterLevel(int level) { CallNative("gameEnterLevel", {level}); }

void PelloraAppInteraction::GameExitLevel(int level) { CallNative("gameExitLevel", {level}); }

void PelloraAppInteraction::GameCompleteLevel(int level, bool trackExceptUMeng, const std::string& json) {
  CallNative("gameCompleteLevel", {level, trackExceptUMeng, json});
}

void PelloraAppInteraction::GameSetUserProperty(const std::string& json) { CallNative("gameSetUserProperty", {json}); }

void PelloraAppInteraction::GameReportLogError(const std::string& condition, const std::string& stackTrace,
                                               engine::LogLevel type) {
  // Level, message and stack trace travel as a single text argument, so the trace may be empty
  // without changing the call.
  CallNative("gameReportUnityError",
             {fmt::format("LogType:{}, {} \n {}", engine::NameOf(type), condition, stackTrace)});
}

void PelloraAppInteraction::GameVibrator(int64_t duration) { CallNative("gameVibrator", {duration}); }

void PelloraAppInteraction::GameVibratorAmplitude(const VibratorAmplitudeData& pattern) {
  // A pattern that cannot be converted gives an empty text, and the command is sent with it all
  // the same.
  const std::string json = JsonTool::ObjectToJson(pattern);
  engine::LogInfo("GameVibrator: {}", json);
  CallNative("gameVibratorAmplitude", {json});
}

void PelloraAppInteraction::GameLocalNotification(const std::string& json) {
  CallNative("gameLocalNotification", {json});
}

void PelloraAppInteraction::GameOpenNotification() { CallNative("gameOpenNotification"); }

void PelloraAppInteraction::GameClearNotification() { CallNative("gameClearNotification"); }

void PelloraAppInteraction::GameShowToast(const std::string& text) {
  if (!HasSdk()) return;
  const JavaObject activity = Delegate().GetActivityObject();
  // Android wants a toast made on a thread with a message loop, so the whole job is posted.
  // Activity and text are captured by value because this function has returned by the time it
  // runs.
  Java().Post(activity, [activity, text](engine::JavaRuntime& java) {
    const JavaObject type = java.FindClass("android.widget.Toast");
    const engine::JavaValue toast =
        java.CallStatic(type, "makeText", {activity, text, java.StaticField(type, "LENGTH_LONG")});
    java.Call(JavaCast<JavaObject>(toast), "show", {});
  });
}

void PelloraAppInteraction::GameRefreshAlbum(const std::string& path) {
  if (!HasSdk()) return;
  engine::JavaRuntime& java = Java();
  const JavaObject type = java.FindClass("android.content.Intent");
  const engine::JavaValue uri = java.CallStatic(java.FindClass("android.net.Uri"), "parse", {"file://" + path});
  const JavaObject intent = java.NewObject(type, {java.StaticField(type, "ACTION_MEDIA_SCANNER_SCAN_FILE"), uri});
  // Unlike the commands, this runs on the calling thread, so a Java failure reaches the caller.
  java.Call(Delegate().GetActivityObject(), "sendBroadcast", {intent});
}

void PelloraAppInteraction::GameOpenAppRate() { CallNative("gameOpenAppRate"); }

void PelloraAppInteraction::GameAuthLogin(const std::string& authData) { CallNative("gameAuthLogin", {authData}); }

void PelloraAppInteraction::GameAuthLogout(const std::string& authType) { CallNative("gameAuthLogout", {authType}); }

void PelloraAppInteraction::GameOpenZendesk(const std::vector<int64_t>& categoryIds,
                                            const std::vector<std::string>& tags) {
  // Comes before any check for the SDK, so an empty list throws on every host.
  if (categoryIds.empty()) throw std::invalid_argument("categoryIds必填项，至少一个!");
  CallNative("gameShowZendesk", {engine::ToJson(categoryIds), engine::ToJson(tags)});
}

void PelloraAppInteraction::GameOpenZendesk(int64_t categoryId, const std::vector<std::string>& tags) {
  // The braces make a list of one element, which selects the other overload and always passes its
  // check for emptiness.
  GameOpenZendesk(std::vector{categoryId}, tags);
}

void PelloraAppInteraction::GameOpenAntiAddiction() { CallNative("gameAntiAddiction"); }

void PelloraAppInteraction::GameOpenAntiAddictionRest() { CallNative("gameAntiAddictionRest"); }

void PelloraAppInteraction::FeedBack(const std::string& email) {
  const std::string subject = fmt::format("{}-Android-{}-Feedbacks", kProductName, Version());
  // Opened through the host, so this also works without the SDK. Only the subject is escaped; the
  // same treatment would turn the "@" of the address into "%40".
  engine::CurrentHost().OpenAddress(fmt::format("mailto:{}?subject={}", email, EscapeForMail(subject)));
}

std::string PelloraAppInteraction::GetRemoteConfig(const std::string& key) {
  // Without an SDK this is empty too, which PelloraRemote takes as a missing value and replaces
  // with its default.
  return Query<std::string>("gameObtainRemoteConfig", {key});
}

std::string PelloraAppInteraction::GamePushToken() { return Query<std::string>("gamePushToken"); }

bool PelloraAppInteraction::GameCheckAuthValid(const std::string& authType) {
  return Query<bool>("gameCheckAuthValid", {authType});
}

bool PelloraAppInteraction::GameNotificationState() { return Query<bool>("gameNotificationState"); }

// A 0 is also the answer on a host without Java.
int PelloraAppInteraction::GameIsOrganic() { return Query<int>("gameIsOrganic"); }

}  // namespace game
