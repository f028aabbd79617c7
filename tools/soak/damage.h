#pragma once

#include <string>
#include <vector>

namespace soak {

struct ChildOptions;

/// The damages done to each save file in turn: truncated, a bit flipped, emptied or deleted, in one copy or both;
/// unreadable, or a small stream that unpacks to too much, in one copy.
std::vector<std::string> FileDamages();
/// The damages done to the folder as a whole: values out of range, a full disk, the wall clock moved, a kill or a
/// failed save on the welcome-back reward, folders in the commit's way, a file that cannot be replaced, impossible
/// entries in the field, balances beyond the counters, and the lock attacked while the real program runs.
std::vector<std::string> FolderDamages();

/// Copies the save folder, damages the copy, and checks that the game starts, plays, says what it recovered and keeps
/// what was sound. Prints "fail WHY" and returns 1 if not.
int DamageCase(const ChildOptions& options);

}  // namespace soak
