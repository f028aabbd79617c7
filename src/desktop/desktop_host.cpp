#include "desktop/desktop_host.h"

#include <ctime>
#include <iostream>
#include <random>
#include <stdexcept>

#include <SDL.h>

#include "desktop/folders.h"
#include "desktop/settings.h"
#include "desktop/system_language.h"
#include "engine/base/log.h"
#include "engine/base/names.h"

namespace desktop {

using engine::DateTime;
using engine::Duration;
using engine::LogLevel;

DesktopHost::DesktopHost(const std::filesystem::path& saves) {
  assetFolder = AssetFolder();
  if (!std::filesystem::is_directory(assetFolder)) {
    throw std::runtime_error(
        fmt::format("The assets are missing from '{}'. Build or install the game again.", assetFolder.string()));
  }
  saveFolder = saves;
  systemLanguage = SystemLanguage();
#ifndef NDEBUG
  debugBuild = true;
#endif
  std::random_device device;
  randomSeed = std::uniform_int_distribution<uint64_t>()(device);

  const Settings file = Settings::Load(*this);
  settings = file.values;
  sdk_.remoteConfig = file.remoteConfig;
  java = &sdk_;
}

DateTime DesktopHost::UtcNow() const {
  return DateTime::FromUnixTime(std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch()));
}

Duration DesktopHost::UtcOffset(DateTime utc) const {
  const std::time_t time = utc.UnixSeconds();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&time, &local) != nullptr ? local.tm_gmtoff : 0);
}

void DesktopHost::WriteLog(LogLevel level, std::string_view text) {
  if (level != LogLevel::Info || debugBuild) std::cerr << fmt::format("{}: {}\n", engine::NameOf(level), text);
}

void DesktopHost::OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) {
    WriteLog(LogLevel::Alert, fmt::format("{} could not be opened ({}).", address, SDL_GetError()));
  }
}

}  // namespace desktop
