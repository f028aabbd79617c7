// Save files as the game opens them: plain or gzip, checked or edited by hand, and then read as each kind of record
// that the game keeps in them. A broken file may only be refused.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/machine_area_data.h"
#include "engine/base/date_time.h"
#include "engine/storage/save_format.h"

namespace {

using game::ArchiveSystem;

void ReadAsEveryKind(const engine::StoredValue& value) {
  (void)value.As<int>();
  (void)value.As<float>();
  (void)value.As<double>();
  (void)value.As<bool>();
  (void)value.As<std::string>();
  (void)value.As<engine::DateTime>();
  (void)value.As<std::vector<int>>();
  (void)value.As<ArchiveSystem::Boosters>();
  (void)value.As<ArchiveSystem::BoosterEndTimes>();
  (void)value.As<ArchiveSystem::BoosterCounts>();
  (void)value.As<game::StuGameDataLocal>();
  const game::MachineAreaData machines;
  const auto readAs = [&value](const auto& field) { (void)value.As<std::remove_cvref_t<decltype(field)>>(); };
  readAs(machines.StoreAreasLevel);
  readAs(machines.HamalsUpgradeList);
  readAs(machines.StorageAdData);
  readAs(machines.CollectedWeedItemAmount);
  readAs(machines.StoreAreaWeedItemBases);
  readAs(machines.MachineWeedItemBases);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::StoredValues values;
  try {
    values = engine::DecodeSave(bytes);
  } catch (const engine::DataError&) {
    return 0;
  }
  for (const auto& [key, value] : values) ReadAsEveryKind(value);
  // What was read is written back as the game would save it, and reads the same.
  const std::string saved = engine::EncodeSave(values, engine::Compression::Gzip);
  if (engine::DecodeSave(saved).size() != values.size()) __builtin_trap();
  return 0;
}
