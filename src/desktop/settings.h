#pragma once

#include <map>
#include <string>

namespace engine {
class Host;
}

namespace desktop {

/// What the optional settings file and the environment say; see docs/settings.md.
struct Settings {
  static constexpr const char* kFileName = "settings.yaml";

  /// Reads the file in the host's save folder. Without one everything is unset; a broken one is reported to the host's
  /// log and counts as none. A variable of the environment holds over the file.
  static Settings Load(engine::Host& host);

  /// For `engine::Host::settings`.
  std::map<std::string, std::string> values;
  /// For the stand-in of the SDK.
  std::map<std::string, std::string> remoteConfig;
};

}  // namespace desktop
