#include "desktop/save_folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/disk.h"

namespace desktop {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view problem, int error) {
  throw std::runtime_error(fmt::format("The save folder '{}' {} ({}). Name another with --save-dir.", folder.string(),
                                       problem, std::generic_category().message(error)));
}

// The folder itself is locked, not a file in it: a file can be deleted or replaced while the game runs, and the next
// copy would then lock a new one.
int OpenFolder(const std::filesystem::path& folder) {
  std::error_code error;
  engine::CreatePrivateFolders(folder, error);
  if (error) Refuse(folder, "cannot be made", error.value());
  // Making a file is the one sure test: permissions say nothing to root, nor of a file system that takes no files.
  const std::filesystem::path probe = folder / fmt::format(".probe-{}", getpid());
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A full disk still lets the game play, and says so when it saves.
  if (file < 0 && errno != ENOSPC && errno != EDQUOT) Refuse(folder, "cannot be written", errno);
  if (file >= 0) {
    close(file);
    unlink(probe.c_str());
  }
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Refuse(folder, "cannot be opened", errno);
  return descriptor;
}

}  // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) : folder_(OpenFolder(folder)) {
  // A file system that has no locks is no reason not to play.
  if (flock(folder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(folder_);
  throw std::runtime_error(fmt::format(
      "Another running copy holds the save folder '{}'. Close it, or name another with --save-dir.", folder.string()));
}

SaveFolderLock::~SaveFolderLock() { close(folder_); }

}  // namespace desktop
