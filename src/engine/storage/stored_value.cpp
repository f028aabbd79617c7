/*
 * Holds a value as parsed JSON or as a typed object, and converts between them when asked.
 * Whichever form it began with, a writer function made at construction produces its JSON, while
 * the last typed reading is cached beside it.
 */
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

// The writer shares ownership of the data, so a copy can be written after the original is gone. It
// captures `parsed_`, which must therefore stay declared before `write_`.
StoredValue::StoredValue(Data parsed)
    : parsed_(std::make_shared<const Data>(std::move(parsed))),
      write_([data = parsed_](JsonWriter& json) { WriteData(json, *data); }) {}

StoredValue StoredValue::Of(const FieldTable::ValueType& type, const void* value) {
  if (type.sharesData())
    throw std::logic_error("The game could change a shared value while it is saved; save a plain copy.");
  std::shared_ptr<const void> typed = type.share(value);
  // `type` is captured by reference, so the description must outlive the value and its copies.
  return StoredValue(type.id(), typed, [&type, typed](JsonWriter& json) { type.write(json, typed.get()); });
}

bool StoredValue::ReadInto(const FieldTable::ValueType& type, void* value) const {
  // A failed conversion is remembered too: the type is recorded with a null `typed_`, and asking
  // again for that type returns false without converting.
  if (type_ == nullptr || *type_ != type.id()) {
    type_ = &type.id();
    try {
      type.read(*Parsed(), value, {.ignoreUnknownKeys = true});
      typed_ = type.share(value);
    } catch (const DataError&) {
      typed_ = nullptr;
    }
    return typed_ != nullptr;
  }
  if (typed_) type.assign(typed_.get(), value);
  return typed_ != nullptr;
}

// Going by way of the JSON makes a read as another type answer the same before and after a restart.
std::shared_ptr<const Data> StoredValue::Parsed() const {
  if (parsed_) return parsed_;
  JsonWriter json;
  Write(json);
  return std::make_shared<const Data>(Data::FromJson(json.Take()));
}

}  // namespace engine
