#include "desktop/folders.h"

namespace desktop {

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path AssetFolder() { return ProgramFolder().parent_path() / "share/leafharrow/assets"; }

}  // namespace desktop
