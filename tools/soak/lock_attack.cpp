#include "soak/lock_attack.h"

#include <csignal>
#include <fstream>

#include <fmt/core.h>
#include <sys/stat.h>

#include "desktop/folders.h"
#include "support/process.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The real program, on software drawing and without a display or a sound card.
test::Process Copy(const fs::path& folder) {
  return test::Process({(desktop::ProgramFolder() / "leafharrow").string(), "--save-dir", folder.string()},
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=absent"});
}

/// Whether some process holds a lock on the folder itself, as the system lists them.
bool IsLocked(const fs::path& folder) {
  struct stat status{};
  if (stat(folder.c_str(), &status) != 0) return false;
  const std::string inode = fmt::format(":{} ", status.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
  }
  return false;
}

/// Waits until `copy` holds the folder; what it said if it ended first.
std::optional<std::string> AwaitLock(test::Process& copy, const fs::path& folder) {
  if (test::Eventually([&] { return IsLocked(folder) || !copy.IsRunning(); }) && copy.IsRunning()) return std::nullopt;
  return fmt::format("A copy never held the folder: {}", copy.Errors());
}

/// Whether a process has taken over a signal, as the system lists it. The window does so for SIGTERM once it is open.
bool Catches(const test::Process& process, int signal) {
  std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16) >> (signal - 1) & 1) != 0;
  }
  return false;
}

/// Ends a copy as closing its window does, once it has a window: before that, a signal ends it as any program.
std::optional<std::string> Close(test::Process& copy) {
  test::Eventually([&copy] { return Catches(copy, SIGTERM) || !copy.IsRunning(); });
  copy.Signal(SIGTERM);
  if (copy.Wait() == 0) return std::nullopt;
  return fmt::format("A copy did not close cleanly: {}", copy.Errors());
}

}  // namespace

std::optional<std::string> LockAttack(const fs::path& folder) {
  const fs::path lockFile = folder / ".lock";
  {
    test::Process first = Copy(folder);
    if (auto failure = AwaitLock(first, folder)) return failure;
    for (const bool asFolder : {false, true}) {
      fs::remove_all(lockFile);
      if (asFolder) fs::create_directory(lockFile);
      test::Process second = Copy(folder);
      if (second.Wait() != 1 || second.Errors().find("Another running copy") == std::string::npos) {
        return fmt::format("A second copy was not kept out as it should be: {}", second.Errors());
      }
    }
    if (auto failure = Close(first)) return failure;
  }
  // What was made in the folder is no reason to refuse a copy once the folder is free.
  test::Process next = Copy(folder);
  if (auto failure = AwaitLock(next, folder)) return failure;
  return Close(next);
}

}  // namespace soak
