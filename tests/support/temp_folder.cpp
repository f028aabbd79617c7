/*
 * A GUID in the name keeps folders of parallel tests apart.
 */
#include "support/temp_folder.h"

#include "engine/base/digest.h"

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("leafharrow-" + engine::NewGuid())) {
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Taking the error code keeps `remove_all` from throwing in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
