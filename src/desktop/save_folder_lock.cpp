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

int OpenLockFile(const std::filesystem::path& folder) {
  std::error_code error;
  engine::CreatePrivateFolders(folder, error);
  if (!error) {
    // The lock file of an earlier run can be writable in a folder that no longer is.
    const bool writable = access(folder.c_str(), W_OK) == 0;
    const int file = writable ? open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (file >= 0) return file;
    error.assign(errno, std::generic_category());
  }
  throw std::runtime_error(fmt::format("The save folder '{}' cannot be written ({}). Name another with --save-dir.",
                                       folder.string(), error.message()));
}

}  // namespace

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) : file_(OpenLockFile(folder)) {
  // A file system that has no locks is no reason not to play.
  if (flock(file_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(file_);
  throw std::runtime_error(fmt::format(
      "Another running copy holds the save folder '{}'. Close it, or name another with --save-dir.", folder.string()));
}

SaveFolderLock::~SaveFolderLock() { close(file_); }

}  // namespace desktop
