/*
 * The specialisations turn values of a Data tree into C++ values and write them back through a
 * JsonWriter. Containers hand their elements on to the codec of the element type, so nested types
 * need no code of their own. Bad input ends in Data::Fail, which throws with the place of the
 * offending value, so no reader reports failure by a result. Relink runs over copied objects and
 * turns references to originals into references to their copies; containers pass it down to their
 * elements.
 */
#pragma once

// How the usual kinds of value are read and written. Include fields.h rather than this.

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/fields.h"
#include "engine/base/names.h"
#include "engine/base/ref.h"
#include "engine/base/text.h"

namespace engine {

template <>
struct Codec<bool> {
  static void Read(const Data& data, bool& value, const Reading&);
  static void Write(JsonWriter& json, bool value) { json.Bool(value); }
};

template <class T>
  requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Reading&) {
    // Plain is let in because a YAML scalar has no type yet; a JSON string holding digits is Text
    // and is refused.
    const bool numeric = data.kind == Data::Kind::Number || data.kind == Data::Kind::Plain;
    const std::optional<T> number = numeric ? ParseNumber<T>(data.text) : std::nullopt;
    // Infinity and not-a-number would parse as floating-point values, so they are ruled out
    // separately.
    if (!number || !std::isfinite(*number)) {
      data.Fail(std::is_integral_v<T> ? "expected a whole number" : "expected a number");
    }
    value = *number;
  }
  static void Write(JsonWriter& json, T value) {
    // Whole numbers of any width are widened to one type, while floating-point ones keep theirs
    // and so their own precision.
    json.Number(static_cast<std::conditional_t<std::is_integral_v<T>, int64_t, T>>(value));
  }
};

template <>
struct Codec<std::string> {
  static void Read(const Data& data, std::string& value, const Reading&) { value = data.AsText(); }
  static void Write(JsonWriter& json, const std::string& value) { json.Text(value); }
};

/// Read by name or number, written as a number.
template <Enum E>
struct Codec<E> {
  // The text is tried as a number first and as a name only if that fails. The kind is not looked
  // at, so a JSON string with a name works as well as a bare number.
  static void Read(const Data& data, E& value, const Reading&) {
    const std::optional<int> number = ParseNumber<int>(data.text);
    const std::optional<E> parsed = number ? static_cast<E>(*number) : ParseEnum<E>(data.text);
    // A cast accepts any number, so the name is what proves that the enumerator exists: with
    // members 0, 1 and 2, the number 7 has no name and is refused.
    if (!parsed || NameOf(*parsed).empty()) {
      std::string names;
      for (const E member : ValuesOf<E>()) names.append(names.empty() ? "" : ", ").append(NameOf(member));
      data.Fail("expected one of " + names);
    }
    value = *parsed;
  }
  static void Write(JsonWriter& json, E value) { json.Number(static_cast<int64_t>(value)); }
};

/// A list of its components; in content, one number stands for all of them.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
  static void Read(const Data& data, glm::vec<N, float>& value, const Reading&) {
    // A plain 2 fills a three-part vector as (2, 2, 2). Only Plain does this; a JSON number is not
    // a list and fails below.
    if (data.kind == Data::Kind::Plain) {
      value = glm::vec<N, float>(ReadAs<float>(data));
      return;
    }
    // The count is checked before any item is indexed. Null counts as an empty list and so fails
    // here as well.
    if (data.AsList().size() != N) data.Fail(Fill("expected {0} numbers", N));
    for (int i = 0; i < N; ++i) ReadValue(data.items[i], value[i]);
  }
  static void Write(JsonWriter& json, const glm::vec<N, float>& value) {
    json.BeginList();
    for (int i = 0; i < N; ++i) json.Number(value[i]);
    json.EndList();
  }
};

template <>
struct Codec<Color> {
  static void Read(const Data& data, Color& value, const Reading&);
  static void Write(JsonWriter& json, Color value) { json.Text(value.ToHex()); }
};

template <>
struct Codec<DateTime> {
  static void Read(const Data& data, DateTime& value, const Reading&);
  static void Write(JsonWriter& json, DateTime value);
};

/// A value as it was parsed, for a reader that takes it apart itself, such as one that keeps what it can of a damaged
/// list. It is never written.
template <>
struct Codec<Data> {
  static void Read(const Data& data, Data& value, const Reading&) { value = data; }
};

namespace detail {

// Base of the codecs for vectors and arrays, which add their own Read because only the vector can
// change its size.
template <class List>
struct ListCodec {
  static void Write(JsonWriter& json, const List& list) {
    json.BeginList();
    // The element type is named outright because the items of a vector of bool are proxies, for
    // which there is no codec.
    for (const auto& item : list) WriteValue<typename List::value_type>(json, item);
    json.EndList();
  }
  static void Relink(List& list, const CloneMap& clones) {
    // Binding with auto&& also takes the temporary proxies of a vector of bool, which a plain
    // reference would not. Numbers hold no references and are passed over.
    for (auto&& item : list) {
      if constexpr (!std::is_arithmetic_v<typename List::value_type>) RelinkValue(item, clones);
    }
  }
};

/// For a value that may be absent, which is written as null.
template <class Holder>
struct NullableCodec {
  static void Write(JsonWriter& json, const Holder& holder) { holder ? WriteValue(json, *holder) : json.Null(); }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& list, const Reading& reading) {
    // The old items go first, so a read replaces the list and does not add to it; null leaves it
    // empty. If an item fails, those before it are already in the list.
    list.clear();
    for (const Data& item : data.AsList()) list.push_back(ReadAs<T>(item, reading));
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>> {
  static void Read(const Data& data, std::array<T, N>& list, const Reading& reading) {
    // Unlike a vector, an array must be given in full, so null is refused unless N is 0.
    if (data.AsList().size() != N) data.Fail(Fill("expected {0} values", N));
    for (size_t i = 0; i < N; ++i) ReadValue(data.items[i], list[i], reading);
  }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
  static void Read(const Data& data, std::pair<A, B>& pair, const Reading& reading) {
    if (data.AsList().size() != 2) data.Fail("expected 2 values");
    pair = {ReadAs<A>(data.items[0], reading), ReadAs<B>(data.items[1], reading)};
  }
  static void Write(JsonWriter& json, const std::pair<A, B>& pair) {
    json.BeginList();
    WriteValue(json, pair.first);
    WriteValue(json, pair.second);
    json.EndList();
  }
};

/// Keys are texts, whole numbers or enumerators.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  static void Read(const Data& data, std::map<Key, T, Less>& map, const Reading& reading) {
    map.clear();
    // Keys go through their own codec as plain values. Two that read alike, such as an
    // enumerator's name and its number, share one entry, and the later is read over the earlier.
    for (const Data& entry : data.AsMap()) ReadValue(entry, map[ReadAs<Key>(entry.KeyAsData())], reading);
  }
  static void Write(JsonWriter& json, const std::map<Key, T, Less>& map) {
    json.BeginObject();
    for (const auto& [key, value] : map) {
      // Enumerators are written by name here, though as values they are written as numbers; Read
      // takes both.
      if constexpr (Enum<Key>) {
        json.Key(NameOf(key));
      } else {
        json.Key(ToText(key));
      }
      WriteValue(json, value);
    }
    json.EndObject();
  }
  static void Relink(std::map<Key, T, Less>& map, const CloneMap& clones) {
    // Only the values are relinked: a key in a map is constant, and changing it would break the
    // order.
    for (auto& entry : map) RelinkValue(entry.second, clones);
  }
};

template <class T>
struct Codec<std::optional<T>> : detail::NullableCodec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const Reading& reading) {
    value = data.kind == Data::Kind::Null ? std::nullopt : std::optional<T>(ReadAs<T>(data, reading));
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::NullableCodec<std::shared_ptr<T>> {
  static void Read(const Data& data, std::shared_ptr<T>& value, const Reading& reading) {
    // A new object is made on each read, so others that share the old one do not see the change.
    value = data.kind == Data::Kind::Null ? nullptr : std::make_shared<T>(ReadAs<T>(data, reading));
  }
};

/// In a scene or prefab, the path of a node, from the node that holds the field. References are never saved.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Data& data, Ref<T>& ref, const Reading& reading) {
    ref = nullptr;
    if (data.kind == Data::Kind::Null) return;
    // The search is supplied by whoever reads a scene or prefab; elsewhere a reference can only be
    // null.
    if (!reading.findObject) data.Fail("only scenes and prefabs can refer to objects");
    // The test passed along accepts only objects that are a T, which is what makes the static_cast
    // of the result valid.
    ref =
        static_cast<T*>(reading.findObject(data, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }));
    if (!ref) data.Fail(Fill("there is no {0} at '{1}'", TypeName<T>(), data.text));
  }
  static void Write(JsonWriter& json, Ref<T>) { json.Null(); }
  static void Relink(Ref<T>& ref, const CloneMap& clones) {
    // The target is taken once before the loop, so a reference that has just been moved to a copy
    // is not compared again. One that points outside the copied objects matches nothing and stays
    // as it is.
    const Object* target = ref.Get();
    for (const auto& [original, copy] : clones) {
      if (original == target) ref = static_cast<T*>(copy);
    }
  }
};

}  // namespace engine
