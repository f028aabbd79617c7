#pragma once

// A type lists its fields once, in `static void Describe(Fields<T>&)`. That one list serves content files, cloning,
// tables, JSON and saves. `Codec<T>` says how one kind of value is read and written; codecs.h has the usual ones.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/json_writer.h"

namespace engine {

class Object;

/// The circumstances under which data is read.
struct Reading {
  /// In content an unknown key is a mistake; in what other programs or versions wrote it is not.
  bool ignoreUnknownKeys = false;
  /// Finds the object at a path of the file being read that `fits`. Only scenes and prefabs have one.
  std::function<Object*(const Data& path, bool (*fits)(Object&))> findObject;
};

/// Pairs each object of a cloned tree with its copy.
using CloneMap = std::vector<std::pair<const Object*, Object*>>;

/// Specialisations have `Read(data, value, reading)` and `Write(json, value)`, and, if the value can hold a `Ref`,
/// `Relink(value, clones)`.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Data& data, T& value, const Reading& reading = {}) {
  Codec<T>::Read(data, value, reading);
}

template <class T>
T ReadAs(const Data& data, const Reading& reading = {}) {
  T value{};
  ReadValue(data, value, reading);
  return value;
}

template <class T>
void WriteValue(JsonWriter& json, const T& value) {
  Codec<T>::Write(json, value);
}

/// Points the references in a freshly copied value at the copies of their objects.
template <class T>
void RelinkValue(T& value, const CloneMap& clones) {
  if constexpr (requires { Codec<T>::Relink(value, clones); }) Codec<T>::Relink(value, clones);
}

template <class T>
std::string ToJson(const T& value, JsonWriter::Style style = {}) {
  JsonWriter json(std::move(style));
  WriteValue(json, value);
  return json.Take();
}

/// Throws `DataError` if the text is not JSON or not a `T`.
template <class T>
T FromJson(std::string_view text) {
  return ReadAs<T>(Data::FromJson(text), {.ignoreUnknownKeys = true});
}

/// The fields and methods of one type, with the type itself erased.
class FieldTable {
 public:
  /// What can be done with the values of one type.
  struct ValueType {
    void (*read)(const Data&, void* value, const Reading&);
    void (*write)(JsonWriter&, const void* value);
    void (*assign)(const void* from, void* to);
    void (*relink)(void* value, const CloneMap&);
    /// A copy that nobody can change, such as for a save that another thread writes out.
    std::shared_ptr<const void> (*share)(const void* value);
    const std::type_info& (*id)();
    bool (*sharesData)();
    bool isInteger;
    bool isList;
  };

  struct Field {
    std::string_view name;
    const ValueType* type;
    std::function<void*(void* record)> locate;

    void Read(const Data& data, void* record, const Reading& reading = {}) const {
      type->read(data, locate(record), reading);
    }
    void Write(JsonWriter& json, const void* record) const { type->write(json, locate(const_cast<void*>(record))); }
  };

  struct NamedMethod {
    std::string_view name;
    std::function<void(void* record, const std::string& argument)> call;
  };

  const std::vector<Field>& All() const { return fields_; }
  const Field* FindField(std::string_view name) const;
  const NamedMethod* FindMethod(std::string_view name) const;

  /// Sets the fields that the data names and leaves the others as they are.
  void Read(const Data& data, void* record, const Reading& reading) const;
  void Write(JsonWriter& json, const void* record) const;
  void Assign(const void* from, void* to) const;
  void Relink(void* record, const CloneMap& clones) const;

 protected:
  void AddAll(const FieldTable& base, void* (*toBase)(void*));

  std::vector<Field> fields_;
  std::vector<NamedMethod> methods_;
};

template <class T>
const FieldTable& FieldsOf();

/// Whether a copy of a `T` would share something with the original, through a smart pointer at any depth.
template <class T>
bool SharesData() {
  if constexpr (requires { &T::Describe; }) {
    for (const FieldTable::Field& field : FieldsOf<T>().All()) {
      if (field.type->sharesData()) return true;
    }
    return false;
  } else if constexpr (requires { typename T::second_type; }) {
    return SharesData<typename T::second_type>();
  } else if constexpr (requires { typename T::value_type; }) {
    return SharesData<typename T::value_type>();
  } else {
    return requires { typename T::element_type; };
  }
}

template <class T>
inline constexpr bool kIsList = requires(T list) { list.emplace_back(); };

/// What a type's `Describe` fills in.
template <class T>
class Fields : public FieldTable {
 public:
  template <class Value, class Class>
  Fields& operator()(std::string_view name, Value Class::* member) {
    static constexpr ValueType kType{
        .read = [](const Data& data, void* value,
                   const Reading& reading) { ReadValue(data, *static_cast<Value*>(value), reading); },
        .write = [](JsonWriter& json, const void* value) { WriteValue(json, *static_cast<const Value*>(value)); },
        .assign = [](const void* from, void* to) { *static_cast<Value*>(to) = *static_cast<const Value*>(from); },
        .relink = [](void* value, const CloneMap& clones) { RelinkValue(*static_cast<Value*>(value), clones); },
        .share = [](const void* value) -> std::shared_ptr<const void> {
          return std::make_shared<const Value>(*static_cast<const Value*>(value));
        },
        .id = []() -> const std::type_info& { return typeid(Value); },
        .sharesData = SharesData<Value>,
        .isInteger = std::is_integral_v<Value> && !std::is_same_v<Value, bool>,
        .isList = kIsList<Value>,
    };
    fields_.push_back({name, &kType, [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
    return *this;
  }

  /// Lets buttons, animations and native messages call a method by name. It takes one text or nothing.
  template <class Function>
  Fields& Method(std::string_view name, Function method) {
    methods_.push_back({name, [method](void* record, [[maybe_unused]] const std::string& argument) {
                          if constexpr (std::is_invocable_v<Function, T*>) {
                            std::invoke(method, static_cast<T*>(record));
                          } else {
                            std::invoke(method, static_cast<T*>(record), argument);
                          }
                        }});
    return *this;
  }

  /// Takes over the fields and methods of a base class.
  template <class Base>
  Fields& Inherit() {
    AddAll(FieldsOf<Base>(), [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); });
    return *this;
  }
};

template <class T>
concept Described = requires { &T::Describe; };

/// A class without a `Describe` of its own has the fields of its base.
template <class T>
const FieldTable& FieldsOf() {
  static const Fields<T> table = []<class Describer>(void (*describe)(Fields<Describer>&)) {
    Fields<T> fields;
    if constexpr (std::is_same_v<Describer, T>) {
      describe(fields);
    } else {
      fields.template Inherit<Describer>();
    }
    return fields;
  }(&T::Describe);
  return table;
}

template <Described T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Reading& reading) { FieldsOf<T>().Read(data, &value, reading); }
  static void Write(JsonWriter& json, const T& value) { FieldsOf<T>().Write(json, &value); }
  static void Relink(T& value, const CloneMap& clones) { FieldsOf<T>().Relink(&value, clones); }
};

}  // namespace engine

#include "engine/base/codecs.h"  // IWYU pragma: export
