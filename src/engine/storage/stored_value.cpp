#include "engine/storage/stored_value.h"

namespace engine {
namespace {

void WriteData(JsonWriter& json, const Data& data) {
  switch (data.kind) {
    case Data::Kind::Null: json.Null(); break;
    case Data::Kind::Bool:
    case Data::Kind::Number: json.Raw(data.text); break;
    case Data::Kind::Plain:
    case Data::Kind::Text: json.Text(data.text); break;
    case Data::Kind::List:
      json.BeginList();
      for (const Data& item : data.items) WriteData(json, item);
      json.EndList();
      break;
    case Data::Kind::Map:
      json.BeginObject();
      for (const Data& entry : data.items) {
        json.Key(entry.key);
        WriteData(json, entry);
      }
      json.EndObject();
      break;
  }
}

}  // namespace

StoredValue::StoredValue(Data parsed)
    : parsed_(std::make_shared<const Data>(std::move(parsed))),
      write_([data = parsed_](JsonWriter& json) { WriteData(json, *data); }) {}

// Going by way of the JSON makes a read as another type answer the same before and after a restart.
std::shared_ptr<const Data> StoredValue::Parsed() const {
  if (parsed_) return parsed_;
  JsonWriter json;
  Write(json);
  return std::make_shared<const Data>(Data::FromJson(json.Take()));
}

}  // namespace engine
