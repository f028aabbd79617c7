#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace game {

/// Reads tables whose first row names the fields of a record. A column without a field is ignored, and a field without
/// a cell keeps its default. Failures are `DataError`s that name the row, counting the header as 1, and the column.
class CSVSerializer {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;

  /// Its failures also name the table's file.
  template <class T>
  static std::vector<T> Deserialize(const engine::TextAsset& table) {
    try {
      return Deserialize<T>(std::string_view(table.text));
    } catch (const engine::DataError& error) {
      throw engine::DataError(table.name + ": " + error.what());
    }
  }
  template <class T>
  static std::vector<T> Deserialize(std::string_view text) {
    return CreateArray<T>(ParseCSV(text));
  }
  template <class T>
  static std::vector<T> Deserialize(const Rows& rows) {
    return CreateArray<T>(rows);
  }

  /// Reads one record from a table that has a row for each field.
  template <class T>
  static T DeserializeIdValue(std::string_view text, size_t idColumn = 0, size_t valueColumn = 1) {
    return DeserializeIdValue<T>(ParseCSV(text), idColumn, valueColumn);
  }
  template <class T>
  static T DeserializeIdValue(const Rows& rows, size_t idColumn = 0, size_t valueColumn = 1) {
    T record{};
    CreateIdValue({engine::FieldsOf<T>(), &record}, rows, idColumn, valueColumn);
    return record;
  }

  /// Blank lines, and an empty cell at the end of a line, are dropped. Within quotes, "" and \" stand for a quote and
  /// \n for a line feed.
  static Rows ParseCSV(std::string_view text, char separator = ',');

 private:
  using Columns = std::map<std::string, size_t, std::less<>>;

  /// A record of any type, to be filled.
  struct Target {
    const engine::FieldTable& fields;
    void* record;
  };

  template <class T>
  static std::vector<T> CreateArray(const Rows& rows) {
    const Columns columns = ReadHeader(rows);
    std::vector<T> records(rows.size() - 1);
    for (size_t row = 1; row < rows.size(); ++row) {
      Create({engine::FieldsOf<T>(), &records[row - 1]}, rows, row, columns);
    }
    return records;
  }

  static Columns ReadHeader(const Rows& rows);
  static void Create(Target target, const Rows& rows, size_t row, const Columns& columns);
  static void CreateIdValue(Target target, const Rows& rows, size_t idColumn, size_t valueColumn);
  static void SetValue(void* record, const engine::FieldTable::Field& field, const std::string& value, size_t row);
};

}  // namespace game
