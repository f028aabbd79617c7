#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/stored_value.h"

namespace engine {

/// Typed values under text keys, kept in memory and written to disk by `Sync`. Get one from `SaveStore::Open`.
class SaveFile {
 public:
  SaveFile(std::string name, Compression compression, std::optional<StoredValues> values);

  /// Nothing if the key is missing or its value is not a `T`.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found != values_.end() ? found->second.template As<T>() : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
  }

  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    return Find<T>(key).value_or(std::move(fallback));
  }

  /// Keeps the value; move a large one in. A type that holds shared pointers is refused with `std::logic_error`.
  template <class T>
  void Save(std::string_view key, T value) {
    values_.insert_or_assign(std::string(key), StoredValue::Of(std::move(value)));
  }

  /// Sets each field of a record that the file has a key for, the key being the field's name. Returns the names of
  /// those whose value is no such field, which are left as `fallback` has them.
  template <Described T>
  std::vector<std::string_view> LoadFields(T& record, const T& fallback = {}) const {
    std::vector<std::string_view> failed;
    for (const FieldTable::Field& field : FieldsOf<T>().All()) {
      const auto found = values_.find(field.name);
      if (found == values_.end() || found->second.ReadInto(*field.type, field.locate(&record))) continue;
      field.type->assign(field.locate(const_cast<T*>(&fallback)), field.locate(&record));
      failed.push_back(field.name);
    }
    return failed;
  }

  /// Keeps each field of a record under its name.
  template <Described T>
  void SaveFields(const T& record) {
    for (const FieldTable::Field& field : FieldsOf<T>().All()) {
      values_.insert_or_assign(std::string(field.name),
                               StoredValue::Of(*field.type, field.locate(const_cast<T*>(&record))));
    }
  }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }

  /// Has the present values written in the background. A failure is logged as an alert, and the next sync tries again.
  void Sync();
  /// Whether the file was there at the start or has been synced since.
  bool Exists() const { return exists_; }
  /// Drops every value, and removes the file and its backup from the disk.
  void Delete();

 private:
  std::string name_;
  Compression compression_;
  bool exists_;
  StoredValues values_;
};

}  // namespace engine
