#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/fields.h"

namespace engine {

/// One value of a save file. Its content never changes, so a copy is cheap and can be written out by another thread.
class StoredValue {
 public:
  /// A value from the disk, whose type is not known until somebody reads it.
  explicit StoredValue(Data parsed);

  template <class T>
  static StoredValue Of(T value) {
    static const bool kShared = SharesData<T>();
    if (kShared) throw std::logic_error("The game could change a shared value while it is saved; save a plain copy.");
    auto typed = std::make_shared<const T>(std::move(value));
    return StoredValue(typeid(T), typed, [typed](JsonWriter& json) { WriteValue(json, *typed); });
  }

  /// The same for one field of a record, whose type its table knows.
  static StoredValue Of(const FieldTable::ValueType& type, const void* value);

  /// Null if the value is not a `T`. Only the first of a run of reads as one type has to convert.
  template <class T>
  const T* As() const {
    if (type_ == nullptr || *type_ != typeid(T)) {
      type_ = &typeid(T);
      try {
        typed_ = std::make_shared<const T>(ReadAs<T>(*Parsed(), {.ignoreUnknownKeys = true}));
      } catch (const DataError&) {
        typed_ = nullptr;
      }
    }
    return static_cast<const T*>(typed_.get());
  }

  /// Sets `value`, which is of the type that `type` describes, and says whether this value is one. `value` may be
  /// half set when it is not.
  bool ReadInto(const FieldTable::ValueType& type, void* value) const;

  void Write(JsonWriter& json) const { write_(json); }

 private:
  using Writer = std::function<void(JsonWriter&)>;

  StoredValue(const std::type_info& type, std::shared_ptr<const void> typed, Writer write)
      : write_(std::move(write)), type_(&type), typed_(std::move(typed)) {}

  std::shared_ptr<const Data> Parsed() const;

  std::shared_ptr<const Data> parsed_;
  Writer write_;
  // The value as it was last asked for.
  mutable const std::type_info* type_ = nullptr;
  mutable std::shared_ptr<const void> typed_;
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

enum class Compression { None, Gzip };

/// What a save file is to hold from now on.
struct SaveSnapshot {
  /// Nothing for a file that is to be deleted.
  std::optional<StoredValues> values;
  Compression compression = Compression::None;
};

/// By file name.
using SaveSnapshots = std::map<std::string, SaveSnapshot>;

}  // namespace engine
