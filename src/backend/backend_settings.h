#pragma once

namespace game {

/// The names of the settings that the backend client needs. None has a built-in value; see docs/settings.md.
struct BackendSettings {
  static constexpr const char* kPelloraHost = "pelloraHost";
  static constexpr const char* kGridlumeHost = "gridlumeHost";
  static constexpr const char* kClientId = "clientId";
  static constexpr const char* kClientSecret = "clientSecret";

  static constexpr const char* kDebugPelloraHost = "debugPelloraHost";
  static constexpr const char* kDebugGridlumeHost = "debugGridlumeHost";
  static constexpr const char* kDebugClientId = "debugClientId";
  static constexpr const char* kDebugClientSecret = "debugClientSecret";
};

}  // namespace game
