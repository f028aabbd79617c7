#pragma once

// A file can be whole and still hold values that the game has no row, model or colour for. They are put right once,
// when the file is opened, so that no other code has to doubt them.

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/base/log.h"
#include "engine/storage/save_file.h"

namespace game {

/// The highest values that a save may hold. The files are opened before the tables are loaded, so a test keeps these
/// in step with the tables.
struct SaveLimits {
  /// The largest balances, which the counters show in their boxes: "999.9AI" is the last amount with a unit.
  static constexpr double kDollars = 999.9e39;
  static constexpr int kDiamonds = 9'999'999;
  /// Islands lie 10 units apart along x, and beyond this one a float no longer places a piece within a millimetre.
  static constexpr int kIsland = 1'000;
  static constexpr int kSignInDay = 6;
  static constexpr int kAttributeLevel = 100;
  /// The backpack and the vehicle's attributes end where the others have their first gate.
  static constexpr int kUngatedAttributeLevel = 10;
  static constexpr int kSkinIndex = 4;
  static constexpr int kAlbumLevel = 8;
  static constexpr int kGasRefills = 3;
  static constexpr int kStoreAreaLevel = 20;
  static constexpr int kMachineSpeedLevel = 11;
  static constexpr int kMachinePriceLevel = 100;
};

/// Lets `mend` change the saved value, and tells the player if it did. A value that is no `T` at all is dropped.
template <class T, class Mend>
void RepairValue(engine::SaveFile& file, std::string_view key, Mend mend) {
  if (!file.HasKey(key)) return;
  const std::optional<T> saved = file.Find<T>(key);
  if (!saved) {
    engine::LogAlert("The saved value {} made no sense and has been reset.", key);
    file.DeleteKey(key);
    return;
  }
  T mended = *saved;
  mend(mended);
  if (mended == *saved) return;
  engine::LogAlert("The saved value {} was out of range and has been repaired.", key);
  file.Save(key, std::move(mended));
}

/// Brings a saved number to the nearer end of its range.
template <class T>
void RepairRange(engine::SaveFile& file, std::string_view key, T lowest, T highest = std::numeric_limits<T>::max()) {
  RepairValue<T>(file, key, [=](T& value) { value = std::clamp(value, lowest, highest); });
}

/// Replaces a saved number that is outside its range, for choices of which the nearer end is no better than any other.
inline void RepairChoice(engine::SaveFile& file, std::string_view key, int lowest, int highest, int replacement) {
  RepairValue<int>(file, key, [=](int& value) {
    if (value < lowest || value > highest) value = replacement;
  });
}

/// Does what `RepairRange` does for each number of a saved map.
template <class Map>
void RepairEach(engine::SaveFile& file, std::string_view key, int lowest,
                int highest = std::numeric_limits<int>::max()) {
  RepairValue<Map>(file, key, [=](Map& map) {
    for (auto& entry : map) entry.second = std::clamp(entry.second, lowest, highest);
  });
}

}  // namespace game
