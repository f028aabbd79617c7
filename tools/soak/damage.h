#pragma once

#include <string>
#include <vector>

namespace soak {

struct ChildOptions;

/// The damages done to each save file in turn: truncated, a bit flipped, emptied or deleted, in one copy or both.
std::vector<std::string> FileDamages();
/// The damages done to the folder as a whole: values out of range, a full disk, the wall clock moved.
std::vector<std::string> FolderDamages();

/// Copies the save folder, damages the copy, and checks that the game starts, plays, says what it recovered and keeps
/// what was sound. Prints "fail WHY" and returns 1 if not.
int DamageCase(const ChildOptions& options);

}  // namespace soak
