#pragma once

namespace game {

/// The keys under which the account is kept on this device.
struct PreferenceKey {
  static constexpr const char* CoinAmount = "CoinAmount";
  static constexpr const char* GameMusic = "GameMusic";
  static constexpr const char* GameSound = "GameSound";
  static constexpr const char* GameVibration = "GameVibration";
  /// In the protected store; all the others are plain preferences.
  static constexpr const char* DeviceLoginUserInfo = "DeviceLoginUserInfo";
  static constexpr const char* DeviceUniqueId = "DeviceUniqueId";
};

}  // namespace game
