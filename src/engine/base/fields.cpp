#include "engine/base/fields.h"

#include <algorithm>

namespace engine {

const FieldTable::Field* FieldTable::FindField(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found != fields_.end() ? &*found : nullptr;
}

const FieldTable::NamedMethod* FieldTable::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(methods_, name, &NamedMethod::name);
  return found != methods_.end() ? &*found : nullptr;
}

void FieldTable::Read(const Data& data, void* record, const Reading& reading) const {
  for (const Data& entry : data.AsMap()) {
    if (const Field* field = FindField(entry.key)) {
      field->Read(entry, record, reading);
    } else if (!reading.ignoreUnknownKeys) {
      std::string known;
      for (const Field& other : fields_) known.append(known.empty() ? "; there are " : ", ").append(other.name);
      entry.Fail("no such field" + known);
    }
  }
}

void FieldTable::Write(JsonWriter& json, const void* record) const {
  json.BeginObject();
  for (const Field& field : fields_) {
    json.Key(field.name);
    field.Write(json, record);
  }
  json.EndObject();
}

void FieldTable::Assign(const void* from, void* to) const {
  for (const Field& field : fields_) field.type->assign(field.locate(const_cast<void*>(from)), field.locate(to));
}

void FieldTable::Relink(void* record, const CloneMap& clones) const {
  for (const Field& field : fields_) field.type->relink(field.locate(record), clones);
}

void FieldTable::AddAll(const FieldTable& base, void* (*toBase)(void*)) {
  for (const Field& field : base.fields_) {
    fields_.push_back(
        {field.name, field.type, [&field, toBase](void* record) { return field.locate(toBase(record)); }});
  }
  for (const NamedMethod& method : base.methods_) {
    methods_.push_back({method.name, [&method, toBase](void* record, const std::string& argument) {
                          method.call(toBase(record), argument);
                        }});
  }
}

}  // namespace engine
