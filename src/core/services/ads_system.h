#pragma once

#include <functional>
#include <string>

#include "core/platform_bridge/ad_callbacks.h"
#include "engine/base/ref.h"

namespace game {

/// Decides when advertisements may appear. Every request for one goes through here.
class AdsSystem {
 public:
  /// Reads the remote settings and shows the banner.
  static void Init();

  /// Whether the player is on the island rather than at the home base.
  static bool IsInIsland();
  static void SetIsInIsland(bool isInIsland);

  /// Shows (1) or hides (0) the banner; it stays hidden where it has been switched off.
  static void ToggleBanner(int status, const std::string& channel);
  static void GameShowInterstitialAd(const std::string& channel, ShowInterstitialVideoCallback callback = {});
  static void GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback);

  /// Shows a rewarded video, and runs `onEarned` if it is watched to its end and `owner` is still there.
  static void OfferVideo(engine::Owner owner, const std::string& channel, std::function<void()> onEarned);

  /// Starts the countdown to the automatic interstitial afresh.
  static void UpdateNextInterstitial();
  /// Stops that countdown, and drops an interstitial that is overdue.
  static void RecoverInterstitial();
  /// Allows or blocks the automatic interstitial. An overdue one comes once it is allowed and nothing is open.
  static void SetCheckStatus(bool status);
  static std::function<void()> GetDialogCallback(bool checkInterstitialStatus);
  /// Whoever shows dialogs or panels says here, once, how to tell that one of them is open.
  static void WatchWindows(engine::Owner owner, std::function<bool()> isAnyOpen);
};

}  // namespace game
