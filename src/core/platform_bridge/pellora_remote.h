#pragma once

#include <string>

namespace game {

/// The values that the publisher can change from afar, with their defaults. Each call asks the SDK anew.
class PelloraRemote {
 public:
  static constexpr int kDefaultInterstitialInterval = 300;

  /// The default stands in for a value that is missing or no whole number.
  static int GetRemoteConfigInt(const std::string& key, int defaultValue);
  static std::string GetRemoteConfigInt(const std::string& key, const std::string& defaultValue);

  static int RemoteGameInterstitialUntilLevel() {
    return GetRemoteConfigInt("remote_game_interstitial_until_level", 0);
  }
  /// In seconds.
  static int RemoteInterstitialAdInterval() {
    return GetRemoteConfigInt("remote_iv_ad_interval", kDefaultInterstitialInterval);
  }
  static int RemoteShowBanner() { return GetRemoteConfigInt("remote_unity_show_banner", 1); }
  static int RemoteShowMrec() { return GetRemoteConfigInt("remote_show_mrec", 1); }
  static int RemoteShowNative() { return GetRemoteConfigInt("remote_unity_show_mrec", 1); }
};

}  // namespace game
