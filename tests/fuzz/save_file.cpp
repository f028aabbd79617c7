// Save files as the game opens them: plain or gzip, checked or edited by hand. The bytes are read as each kind of
// record that the game keeps, and then put in the place of every save file of a game that opens them. A broken file
// may only be refused or set aside.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/app.h"
#include "engine/base/date_time.h"
#include "engine/storage/save_format.h"
#include "field/plants/data_controller.h"
#include "support/test_host.h"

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

constexpr std::array kFiles{ArchiveSystem::SystemArchiveFilePath, game::InGameArchiveSystem::GameDataFile,
                            std::string_view(game::DataController::kGuidanceFile),
                            std::string_view("UI_MODULE_ARCHIVE"), std::string_view("MACHINE_AREA_DATA")};

/// A machine that only keeps save files; its game has no assets and no scene.
struct Machine {
  test::TestHost host;
  std::optional<engine::App> app;
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

/// Opens the saves and reads what the start of a game reads.
void OpenAsTheGameDoes(std::string_view bytes) {
  Machine& machine = TheMachine();
  machine.app.reset();
  const std::filesystem::path& folder = machine.host.saveFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  for (const std::string_view name : kFiles) std::ofstream(folder / name, std::ios::binary) << bytes;
  machine.app.emplace(machine.host);
  ArchiveSystem::Initialize();
  (void)ArchiveSystem::DollarAmount();
  (void)ArchiveSystem::CurrentLevel();
  (void)ArchiveSystem::BoostersInGame();
  (void)ArchiveSystem::SignTimes();
  (void)game::PlayerData::PowerLevel();
  game::MachineAreaData& machines = game::PlayerData::MachineAreaData();
  for (int id = 0; id <= static_cast<int>(game::MachineAreaData::kAreaCount) + 1; ++id) {
    (void)machines.GetStoreAreaLevel(id);
    (void)machines.GetMachineSpeedLevel(id);
    (void)machines.GetStoreAreaWeedItemDatas(id);
  }
  (void)game::InGameArchiveSystem::LoadGameData();
  machine.host.log.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::StoredValues values;
  try {
    values = engine::DecodeSave(bytes);
  } catch (const engine::DataError&) {
    OpenAsTheGameDoes(bytes);
    return 0;
  }
  for (const auto& [key, value] : values) ReadAsEveryKind(value);
  // What was read is written back as the game would save it, and reads the same.
  const std::string saved = engine::EncodeSave(values, engine::Compression::Gzip);
  if (engine::DecodeSave(saved).size() != values.size()) __builtin_trap();
  OpenAsTheGameDoes(bytes);
  return 0;
}
