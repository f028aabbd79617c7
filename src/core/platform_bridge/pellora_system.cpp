/*
 * Receives what the SDK reports and decides when the game may show advertisements. Incoming
 * messages are logged, parsed and passed on to a stored callback or to the connected listeners.
 * Successful videos and interstitials also leave a time stamp, which ShowInterstitialIfDue later
 * compares with the remote interval. On a host without Java, the two requests that take a callback
 * answer themselves through the same handlers, so the game follows one path everywhere.
 */
#include "core/platform_bridge/pellora_system.h"

#include <chrono>
#include <utility>

#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/platform_bridge/pellora_remote.h"
#include "engine/base/host.h"

namespace game {
namespace {

using engine::DateTime;
using engine::LogInfo;
using engine::LogLevel;

// The SDK's answer to a rewarded video, and also the answer that GameShowRewardVideoAd writes
// itself when there is no SDK.
struct VideoAnswer {
  static void Describe(engine::Fields<VideoAnswer>& fields) {
    fields("isSuccess", &VideoAnswer::isSuccess)("channel", &VideoAnswer::channel);
  }

  int isSuccess = 0;
  std::string channel;
};

// Forwards serious log lines to the SDK. Sending the report logs at info level, which this filter
// drops, so a report does not set off another one.
void ReportIfError(LogLevel level, const std::string& text) {
  if (level == LogLevel::Error || level == LogLevel::Assertion || level == LogLevel::Exception) {
    PelloraAppInteraction::GameReportLogError(text, "", level);
  }
}

}  // namespace

void PelloraSystem::Describe(engine::Fields<PelloraSystem>& fields) {
  fields.Inherit<SingletonComponent>();
  fields("appChannel", &PelloraSystem::appChannel)("apiType", &PelloraSystem::apiType);
  fields("appGridlume", &PelloraSystem::appGridlume);
  // Each handler is registered under a text name, which does not follow when the C++ method is
  // renamed.
  fields.Method("NativeShowRewardVideoAd", &PelloraSystem::NativeShowRewardVideoAd);
  fields.Method("NativeCloseInterstitialVideoAd", &PelloraSystem::NativeCloseInterstitialVideoAd);
  fields.Method("NativePushData", &PelloraSystem::NativePushData);
  fields.Method("OnApplicationStart", &PelloraSystem::OnApplicationStart);
  fields.Method("OnApplicationStop", &PelloraSystem::OnApplicationStop);
  fields.Method("NativeUserOrigin", &PelloraSystem::NativeUserOrigin);
  fields.Method("NativeAuthLogin", &PelloraSystem::NativeAuthLogin);
}

void PelloraSystem::OnCreate() {
  SingletonComponent::OnCreate();
  // An instance marked for destruction leaves here, before it connects to the logger or announces
  // the game to the SDK.
  if (DestroyOnAwake()) return;
  auto& logger = engine::Slot<engine::Logger>();
  logger.written.Connect(this, ReportIfError);
  PelloraAppInteraction::GameInitCompleted();
  LogInfo("Debug build: {}", engine::ToText(engine::CurrentHost().debugBuild));
  // Raised only after the start-up lines above have been logged.
  logger.SetLowestLevel(LogLevel::Exception);
  RequestErrorCallback.Connect(this, PrintRequestError);
}

void PelloraSystem::NativeShowRewardVideoAd(const std::string& json) {
  LogInfo("NativeShowRewardVideoAd - {}", json);
  const auto answer = engine::FromJson<VideoAnswer>(json);
  // Only a success moves the stamp, so a video that failed or was cancelled does not hold back the
  // next interstitial.
  if (answer.isSuccess == kAdSuccess) LastVideoDateTime = DateTime::Now();
  // A copy, since the callback may replace itself by making the next request.
  if (const auto callback = _showRewardVideoCallback) callback(answer.isSuccess, answer.channel);
}

void PelloraSystem::NativeCloseInterstitialVideoAd(const std::string& result) {
  LogInfo("NativeCloseInterstitialVideoAd - ");
  // The message is a bare number here, not JSON. Text that is no number reaches the callback as 0.
  const int isSuccess = engine::ParseNumber<int>(engine::Trim(result)).value_or(0);
  if (isSuccess == kAdSuccess) LastInterDateTime = DateTime::Now();
  if (const auto callback = _showInterstitialVideoCallback) callback(isSuccess);
}

void PelloraSystem::NativePushData(const std::string& data) {
  LogInfo("NativePushData {}", data);
  if (!data.empty()) PushDataCallback.Emit(data);
}

void PelloraSystem::OnApplicationStart() {
  LogInfo("OnApplicationStart ");
  ApplicationStartCallback.Emit();
}

void PelloraSystem::OnApplicationStop() {
  LogInfo("OnApplicationStop ");
  ApplicationStopCallback.Emit();
}

void PelloraSystem::NativeUserOrigin(const std::string& origin) {
  LogInfo("NativeUserOrigin {}", origin);
  UserOriginCallback.Emit(origin);
}

void PelloraSystem::NativeAuthLogin(const std::string& json) {
  // Only the log line loses the token; the listeners get the data from the untouched text.
  LogInfo("NativeAuthLogin : {}", JsonTool::WithoutSecret(json, "token"));
  // Broken JSON is still announced, as nullopt, so listeners must check for a value.
  AuthLoginCallback.Emit(JsonTool::JsonToObject<AuthData>(json));
}

void PelloraSystem::GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback) {
  // Stored before the request, because without an SDK the answer arrives inside this very call. A
  // newer request replaces the callback of one still waiting.
  _showRewardVideoCallback = std::move(callback);
  if (PelloraAppInteraction::HasSdk()) {
    PelloraAppInteraction::ShowRewardedVideo(channel);
  } else {
    // Goes through JSON and the real handler, so the time stamp and the callback behave as after a
    // watched video.
    NativeShowRewardVideoAd(engine::ToJson(VideoAnswer{kAdSuccess, channel}));
  }
}

void PelloraSystem::GameShowInterstitialVideoAd(const std::string& channel, ShowInterstitialVideoCallback callback) {
  // Must precede the request here too, since the branch without an SDK calls back before this
  // method returns.
  _showInterstitialVideoCallback = std::move(callback);
  if (PelloraAppInteraction::HasSdk()) {
    PelloraAppInteraction::ShowInterstitialAd(channel);
  } else {
    NativeCloseInterstitialVideoAd(engine::ToText(kAdSuccess));
  }
}

void PelloraSystem::GameShowInterstitialAd(const std::string& channel) {
  LogInfo("Showing an interstitial for {}", channel);
  PelloraAppInteraction::ShowInterstitialAd(channel);
}

void PelloraSystem::GamePlayInterstitialAd(int currentLevel, const std::string& channel) {
  ShowInterstitialIfDue(currentLevel, channel, {});
}

void PelloraSystem::GameShowInterstitialAd(int currentLevel, const std::string& channel) {
  // With showsFirst off, a call that finds no earlier stamp only starts the clock and shows
  // nothing.
  ShowInterstitialIfDue(currentLevel, channel, {.showsFirst = false});
}

void PelloraSystem::GamePlayInterstitialAdIgnoreRewardAd(int currentLevel, const std::string& channel) {
  // With countsVideos off, a rewarded video watched a moment ago does not delay the interstitial.
  ShowInterstitialIfDue(currentLevel, channel, {.countsVideos = false});
}

// Runs the checks from the level to the two time stamps and leaves at the first that fails.
// Nothing is sent until all have passed.
void PelloraSystem::ShowInterstitialIfDue(int currentLevel, const std::string& channel, Gate gate) {
  // The limit itself is still free of ads: with a setting of 5, level 5 returns and level 6 goes
  // on. The default of 0 lets level 1 through.
  if (PelloraRemote::RemoteGameInterstitialUntilLevel() >= currentLevel) return;
  const DateTime now = DateTime::Now();
  if (!LastInterDateTime) {
    // Dating the stamp back 3600 seconds makes the default interval of 300 count as over at once.
    // A remote interval of 3600 or more still makes the first ad wait.
    LastInterDateTime = now - std::chrono::hours(1);
    if (!gate.showsFirst) return;
  }
  const std::chrono::seconds interval(PelloraRemote::RemoteInterstitialAdInterval());
  // Exactly the interval is too early: at 300 seconds this returns, just after them it passes.
  if (now - *LastInterDateTime <= interval) return;
  // A video counts only once one has succeeded; until then there is no stamp to compare.
  if (gate.countsVideos && LastVideoDateTime && now - *LastVideoDateTime <= interval) return;
  // Stamped when requested, so a second call right away is refused even before the SDK answers. A
  // successful close moves the stamp again, and the interval then runs from there.
  LastInterDateTime = now;
  GameShowInterstitialAd(channel);
}

void PelloraSystem::ToggleBanner(int status, const std::string& channel) {
  PelloraAppInteraction::ToggleBanner(status, channel);
}

void PelloraSystem::ToggleMrec(int status, const std::string& channel) {
  // Any value but 0 lets the command through, negative ones included. A 0 holds back every status,
  // whatever it asks for.
  if (PelloraRemote::RemoteShowMrec() != 0) PelloraAppInteraction::ToggleMrec(status, channel);
}

void PelloraSystem::ToggleNative(int status, float position, const std::string& channel) {
  // The setting behind this check is "remote_unity_show_mrec", a separate key from the
  // "remote_show_mrec" that ToggleMrec consults.
  if (PelloraRemote::RemoteShowNative() != 0) PelloraAppInteraction::ToggleNative(status, position, channel);
}

// The report is passed as an argument and not as the format, so braces in a server's message or in
// JSON parameters are printed as they are.
void PelloraSystem::PrintRequestError(const ErrorData& error) { engine::LogError("{}", error.ToString()); }

}  // namespace game
