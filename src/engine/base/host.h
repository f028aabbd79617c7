#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/task.h"

namespace engine {

class AudioOutput;
class Disk;
class JavaRuntime;
enum class LogLevel;

/// The drawing surface in pixels, counted from its bottom-left corner.
struct Screen {
  Vec2 size{540, 960};
  /// The part that no notch or rounded corner covers.
  Rect safeArea{{0, 0}, size};
};

/// Everything that the game knows of the machine it runs on. The desktop program and the tests each supply one.
class Host {
 public:
  virtual ~Host() = default;

  virtual DateTime UtcNow() const = 0;
  /// What to add to UTC to get the local time at that moment.
  virtual Duration UtcOffset(DateTime utc) const = 0;
  virtual void WriteLog(LogLevel level, std::string_view text) = 0;
  /// Shows a web or mail address in the user's own program. Ends false if no such program could be started on it, and
  /// true once one has taken it, without waiting for it to close.
  virtual Task<bool> OpenAddress(std::string address) = 0;

  std::filesystem::path assetFolder;
  std::filesystem::path saveFolder;
  /// The user's language by its English name, such as "German" or "ChineseSimplified".
  std::string systemLanguage = "English";
  bool debugBuild = false;
  uint64_t randomSeed = 0;
  Screen screen;
  /// Null where there is nothing to play sound on.
  AudioOutput* audio = nullptr;
  /// Null where there is no native code to talk to.
  JavaRuntime* java = nullptr;
  /// What saves go through; null for the system's own files.
  Disk* disk = nullptr;
  /// What differs from one installation to the next, such as web addresses; see docs/settings.md.
  std::map<std::string, std::string> settings;
};

/// The host of the running `App`.
Host& CurrentHost();

}  // namespace engine
