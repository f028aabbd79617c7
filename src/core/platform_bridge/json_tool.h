#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/encoding.h"
#include "engine/base/fields.h"

namespace game {

/// JSON to and from records, texts and files. It never throws: a failure gives an empty text, nothing or false.
class JsonTool {
 public:
  static engine::JsonWriter::Style SetJsonSerializerFormat(bool isFormatJson, bool isIgnoreNull,
                                                           std::string dateFormat);

  /// Indented, with null members; empty for an absent value.
  template <class T>
  static std::string ObjectToJson(const T& object) {
    try {
      const std::string json = engine::ToJson(object, SetJsonSerializerFormat(true, false, "yyyy-MM-dd HH:mm:ss"));
      return json == "null" ? "" : json;
    } catch (const std::exception&) {
      return "";
    }
  }

  /// Creates the folder if it has to.
  template <class T>
  static bool ObjectToJsonFile(const T& object, const std::filesystem::path& path,
                               const std::string& encoding = engine::kUtf8) {
    return WriteFile(ObjectToJson(object), path, encoding);
  }

  /// A tree of whatever the text holds.
  static std::optional<engine::Data> JsonToDynamic(std::string_view json);

  template <class T = engine::Data>
  static std::optional<T> JsonToObject(std::string_view json) {
    std::optional<engine::Data> data = JsonToDynamic(json);
    if constexpr (std::is_same_v<T, engine::Data>) {
      return data;
    } else {
      try {
        if (data) return engine::ReadAs<T>(*data, {.ignoreUnknownKeys = true});
      } catch (const std::exception&) {
        // JSON of another shape is as good as none.
      }
      return std::nullopt;
    }
  }

  template <class T = engine::Data>
  static std::optional<T> JsonFileToObject(const std::filesystem::path& path,
                                           const std::string& encoding = engine::kUtf8) {
    return JsonToObject<T>(ReadFile(path, encoding));
  }

  /// A copy that is safe to log: every text under `key` is emptied, also in JSON that is broken or cut short.
  static std::string WithoutSecret(std::string json, std::string_view key);

 private:
  static std::string ReadFile(const std::filesystem::path& path, const std::string& encoding);
  static bool WriteFile(const std::string& json, const std::filesystem::path& path, const std::string& encoding);
};

/// A compact JSON object from keys and values in turn: `JsonObject("status", 1, "channel", channel)`.
template <class... Members>
std::string JsonObject(const Members&... members) {
  static_assert(sizeof...(members) % 2 == 0, "Every key needs a value.");
  engine::JsonWriter json;
  bool isKey = false;
  const auto write = [&]<class Member>(const Member& member) {
    isKey = !isKey;
    if constexpr (std::is_convertible_v<Member, std::string_view>) {
      isKey ? json.Key(member) : json.Text(member);
    } else {
      engine::WriteValue(json, member);
    }
  };
  json.BeginObject();
  (write(members), ...);
  json.EndObject();
  return json.Take();
}

}  // namespace game
