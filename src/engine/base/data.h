#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content or stored data that is not what it should be. The text says where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A parsed YAML or JSON value that remembers where it came from.
struct Data {
  enum class Kind {
    Null,
    /// A YAML or CSV scalar, which is whatever its reader takes it for.
    Plain,
    Bool,
    Number,
    Text,
    List,
    Map,
  };

  /// Both throw `DataError`; `source` names the text in error messages.
  static Data FromYaml(const std::string& text, std::string_view source);
  static Data FromJson(std::string_view text, std::string_view source = "JSON");
  static Data Plain(std::string_view text);

  /// The entry of a map, or null.
  const Data* Find(std::string_view entryKey) const;
  /// These throw unless the value is of that kind. Null counts as an empty list, map or text.
  const std::vector<Data>& AsList() const;
  const std::vector<Data>& AsMap() const;
  const std::string& AsText() const;
  /// This entry's key as a value of its own.
  Data KeyAsData() const;

  /// Throws a `DataError` that names the file, the line and the field.
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  int line = 0;
  /// A scalar as it was written.
  std::string text;
  /// The key of a map's entry. The items of a list carry the key of the list.
  std::string key;
  std::vector<Data> items;
  std::shared_ptr<const std::string> source;
};

}  // namespace engine
