#include "desktop/desktop_host.h"

#include <array>
#include <cstring>
#include <ctime>
#include <future>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/folders.h"
#include "desktop/settings.h"
#include "desktop/system_language.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/names.h"

namespace desktop {
namespace {

/// Hands an address to whichever program the user has chosen for its kind.
constexpr const char* kOpener = "xdg-open";
/// Real seconds in which the opener says whether it failed. One that runs on has started a program that stays open.
constexpr double kOpenerAnswerTime = 5;

}  // namespace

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

// SDL's way of opening an address counts as done once it has forked, so a browser that is missing, or that will not
// run for the root user, went unseen. The opener is started here instead, and its answer awaited.
engine::Task<bool> DesktopHost::OpenAddress(std::string address) {
  posix_spawn_file_actions_t quiet{};
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string opener = kOpener;
  std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, kOpener, &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failure != 0) {
    WriteLog(LogLevel::Alert,
             fmt::format("{} could not be opened: {} did not start ({}).", address, kOpener, std::strerror(failure)));
    co_return false;
  }
  // The thread also reaps an opener that goes on after the answer time.
  std::promise<int> ending;
  std::future<int> ended = ending.get_future();
  std::thread([child, ending = std::move(ending)]() mutable {
    int status = 0;
    waitpid(child, &status, 0);
    ending.set_value(status);
  }).detach();
  for (const double deadline = engine::RealTime() + kOpenerAnswerTime;
       ended.wait_for(std::chrono::seconds(0)) != std::future_status::ready;) {
    if (engine::RealTime() >= deadline) co_return true;
    co_await engine::NextStep();
  }
  const int status = ended.get();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) co_return true;
  WriteLog(LogLevel::Alert, fmt::format("{} could not be opened: {} ended with {}.", address, kOpener,
                                        WIFEXITED(status) ? WEXITSTATUS(status) : -1));
  co_return false;
}

}  // namespace desktop
