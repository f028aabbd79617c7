#pragma once

#include <filesystem>

namespace desktop {

/// Keeps other copies of the game out of a save folder, whatever happens to the files in it. The system lets go of it
/// even if the process is killed.
class SaveFolderLock {
 public:
  /// Makes the folder if need be. Throws if it cannot be written or is taken.
  explicit SaveFolderLock(const std::filesystem::path& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

 private:
  int folder_;
};

}  // namespace desktop
