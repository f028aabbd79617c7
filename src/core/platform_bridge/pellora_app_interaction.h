#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/platform_bridge/event_platform.h"
#include "engine/base/log.h"
#include "engine/native/java_runtime.h"

namespace game {

class VibratorAmplitudeData;

/// The channel from the game to the publisher's native SDK. Commands return at once and arrive in the order sent;
/// queries wait for their answer. What the SDK sends back reaches `PelloraSystem`.
class PelloraAppInteraction {
 public:
  /// False on a host without Java. There commands go nowhere and queries answer with empty values.
  static bool HasSdk();
  static void CallNative(const std::string& methodName, engine::JavaArguments args = {});

  // Advertisements. The game asks `AdsSystem` for them.
  static void ShowRewardedVideo(const std::string& channel);
  static void ShowInterstitialAd(const std::string& channel);
  static void ToggleBanner(int status, const std::string& channel);
  static void ToggleMrec(int status, const std::string& channel);
  static void ToggleNative(int status, float position, const std::string& channel);

  // Reports
  /// Only the first call of a run sends anything.
  static void GameInitCompleted();
  /// Without destinations the event goes to the usual ones.
  static void GameLogEvent(const std::string& key, const std::string& json = "",
                           std::vector<EventPlatform> eventPlatform = {});
  static void GameScreenViewEvent(const std::string& screenName);
  static void GameEnterLevel(int level);
  static void GameExitLevel(int level);
  static void GameCompleteLevel(int level, bool trackExceptUMeng, const std::string& json);
  static void GameSetUserProperty(const std::string& json);
  static void GameReportLogError(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);

  // The device
  /// `duration` is in milliseconds.
  static void GameVibrator(int64_t duration);
  static void GameVibratorAmplitude(const VibratorAmplitudeData& pattern);
  static void GameLocalNotification(const std::string& json);
  static void GameOpenNotification();
  static void GameClearNotification();
  static void GameShowToast(const std::string& text);
  /// Has the system's gallery take note of a new picture.
  static void GameRefreshAlbum(const std::string& path);

  // The SDK's own screens
  static void GameOpenAppRate();
  static void GameAuthLogin(const std::string& authData);
  static void GameAuthLogout(const std::string& authType);
  /// Throws without a category.
  static void GameOpenZendesk(const std::vector<int64_t>& categoryIds, const std::vector<std::string>& tags);
  static void GameOpenZendesk(int64_t categoryId, const std::vector<std::string>& tags);
  static void GameOpenAntiAddiction();
  static void GameOpenAntiAddictionRest();
  /// Begins a letter in the player's mail program.
  static void FeedBack(const std::string& email);

  // Queries. They throw `engine::JavaError` when the SDK fails.
  /// Empty when the key is not set.
  static std::string GetRemoteConfig(const std::string& key);
  static std::string GamePushToken();
  static bool GameCheckAuthValid(const std::string& authType);
  static bool GameNotificationState();
  static int GameIsOrganic();
};

}  // namespace game
