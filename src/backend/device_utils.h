#pragma once

#include <string>

namespace game {

/// Names this device to the backend.
class DeviceUtils {
 public:
  /// A GUID, made on first use and kept until the account is logged out or reset.
  static std::string DeviceId();
};

}  // namespace game
