#pragma once

#include <optional>
#include <string>

#include "core/framework/singleton.h"
#include "core/platform_bridge/ad_callbacks.h"
#include "core/platform_bridge/auth_data.h"
#include "core/platform_bridge/error_data.h"
#include "core/platform_bridge/pellora_api_type.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace game {

/// Receives the native SDK's messages and passes each to whoever waits for it. It also quietens the log and reports
/// errors to the SDK.
class PelloraSystem : public SingletonComponent<PelloraSystem> {
 public:
  /// The SDK addresses its messages to a node of this name.
  static constexpr const char* kNodeName = "PelloraSystem";

  static void Describe(engine::Fields<PelloraSystem>& fields);
  void OnCreate() override;

  // Messages from the SDK
  void NativeShowRewardVideoAd(const std::string& json);
  void NativeCloseInterstitialVideoAd(const std::string& result);
  void NativePushData(const std::string& data);
  void OnApplicationStart();
  void OnApplicationStop();
  void NativeUserOrigin(const std::string& origin);
  void NativeAuthLogin(const std::string& json);

  /// The callback hears every answer of its kind until the next request replaces it.
  void GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback);
  void GameShowInterstitialVideoAd(const std::string& channel, ShowInterstitialVideoCallback callback);
  void GameShowInterstitialAd(const std::string& channel);

  /// Shows an interstitial if the remote interval has passed since the last interstitial and the last video.
  void GamePlayInterstitialAd(int currentLevel, const std::string& channel);
  /// The same, but the first request of a run shows nothing.
  void GameShowInterstitialAd(int currentLevel, const std::string& channel);
  /// The same as the first, but videos do not count.
  void GamePlayInterstitialAdIgnoreRewardAd(int currentLevel, const std::string& channel);

  void ToggleBanner(int status, const std::string& channel);
  void ToggleMrec(int status, const std::string& channel);
  void ToggleNative(int status, float position, const std::string& channel);

  static void PrintRequestError(const ErrorData& error);

  // What the backend client sends with its requests.
  std::string appChannel = "googleplay_lite_us_brunvolt";
  PelloraApiType apiType = PelloraApiType::PELLORA;
  std::string appGridlume;

  engine::Signal<const std::string&> PushDataCallback;
  engine::Signal<const std::string&> UserOriginCallback;
  /// Gets nothing if the SDK's answer could not be read.
  engine::Signal<const std::optional<AuthData>&> AuthLoginCallback;
  engine::Signal<> ApplicationStopCallback;
  engine::Signal<> ApplicationStartCallback;
  engine::Signal<const ErrorData&> RequestErrorCallback;

  std::optional<engine::DateTime> LastInterDateTime;
  std::optional<engine::DateTime> LastVideoDateTime;

 private:
  struct Gate {
    bool showsFirst = true;
    bool countsVideos = true;
  };

  void ShowInterstitialIfDue(int currentLevel, const std::string& channel, Gate gate);

  ShowRewardVideoCallback _showRewardVideoCallback;
  ShowInterstitialVideoCallback _showInterstitialVideoCallback;
};

}  // namespace game
