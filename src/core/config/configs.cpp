/*
 * Turns the rows of a configuration asset into JSON, with the table's kind choosing the asset type
 * to look up and machine rows going through a writer of their own.
 */
#include "core/config/configs.h"

#include "core/config/config_assets.h"
#include "engine/assets/assets.h"

namespace game::Configs {
namespace {

/// A row beyond the last speed level has no speed keys.
std::string MachineJson(std::vector<MachineData> rows) {
  engine::JsonWriter json;
  json.BeginList();
  for (MachineData& row : rows) {
    json.BeginObject();
    for (const auto& field : engine::FieldsOf<MachineData>().All()) {
      // All three speed names share this prefix, so such a row is written with its price keys
      // alone.
      if (row.SpeedLevelID == 0 && field.name.starts_with("Speed")) continue;
      json.Key(field.name);
      field.type->write(json, field.locate(&row));
    }
    json.EndObject();
  }
  json.EndList();
  return json.Take();
}

}  // namespace

std::string Table::Json() const {
  auto& assets = engine::Slot<engine::Assets>();
  if (kind == Kind::Targets) return engine::ToJson(assets.Get<LevelTargetDataSo>(address)->LevelTargetDatas);
  if (kind == Kind::Store) return engine::ToJson(assets.Get<StoreAreaDataSo>(address)->StoreAreaDatas);
  // Kind::Machine is what remains here, so a new kind needs its own test above.
  return MachineJson(assets.Get<MachineDataSo>(address)->MachineDatas);
}

}  // namespace game::Configs
