#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace soak {

/// Runs the real program on a save folder and, while it plays, deletes and replaces what a lock file could be. A second
/// copy must be kept out for the right reason, and one that starts after the first has ended must play. Gives what went
/// wrong, if anything.
std::optional<std::string> LockAttack(const std::filesystem::path& folder);

}  // namespace soak
