// Tables as the game reads them, into each kind of row that it has. A broken table may only be refused.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/config/base_build_rows.h"
#include "core/config/csv_serializer.h"
#include "core/config/in_game_static_config.h"

namespace {

template <class Row>
void Read(std::string_view text) {
  try {
    (void)game::CSVSerializer::Deserialize<Row>(text);
  } catch (const engine::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)game::CSVSerializer::ParseCSV(text);
  Read<game::UpgradeData>(text);
  Read<game::ShopItem>(text);
  Read<game::AlbumItem>(text);
  Read<game::AlbumGain>(text);
  Read<game::WeedLicenseItem>(text);
  Read<game::StuWeedLevelPrice>(text);
  Read<game::StuTwoStarsDollarReward>(text);
  return 0;
}
