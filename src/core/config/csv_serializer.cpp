/*
 * Turns CSV text into filled records in two stages. ParseCSV cuts the text into rows of cells;
 * then either ReadHeader and Create fill one record per row, or CreateIdValue fills a single
 * record from rows that each hold a name and a value. Both ways end in SetValue, which converts a
 * cell by the type of its field. Records are reached through a field table and an untyped pointer,
 * so these functions need not be templates.
 */
#include "core/config/csv_serializer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"

namespace game {
namespace {

using engine::Data;

/// Spreadsheets put this before the text, where it would hide the first column.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view start) {
  const bool found = text.starts_with(start);
  if (found) text.remove_prefix(start.size());
  return found;
}

// The text must not be empty, or substr(1) throws.
char TakeOne(std::string_view& text) { return std::exchange(text, text.substr(1)).front(); }

/// Takes the text after an opening quote into `cell`; false if the closing one never comes.
bool ReadQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    // A doubled quote has to be tried before a single one, or the cell would end at its first
    // half. The text a""b" gives a"b.
    if (Skip(text, R"(\")") || Skip(text, R"("")")) {
      cell += '"';
    } else if (Skip(text, R"(\n)")) {
      cell += '\n';
    } else if (Skip(text, "\"")) {
      return true;
    } else {
      cell += TakeOne(text);
    }
  }
  return false;
}

Data CellAsData(const std::string& cell, const engine::FieldTable::ValueType& type) {
  if (type.isList) {
    Data list{.kind = Data::Kind::List};
    for (const std::string_view piece : engine::Split(cell, ',')) list.items.push_back(Data::Plain(piece));
    return list;
  }
  // An integer field accepts a fraction: "2.5" becomes 2 and "3.5" becomes 4. A cell that does not
  // parse is passed on unchanged.
  const bool isFraction = type.isInteger && cell.find('.') != std::string::npos;
  const std::optional<float> fraction = isFraction ? engine::ParseNumber<float>(cell) : std::nullopt;
  // The default rounding takes halves to the even neighbour.
  return Data::Plain(fraction ? fmt::format("{:.0f}", std::nearbyint(*fraction)) : cell);
}

}  // namespace

CSVSerializer::Rows CSVSerializer::ParseCSV(std::string_view text, char separator) {
  Rows rows;
  Row row;
  std::string cell;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endLine = [&] {
    // The second half of "\r\n" finds both cell and row empty, and so adds nothing.
    if (!cell.empty()) endCell();
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  Skip(text, kByteOrderMark);
  while (!text.empty()) {
    const char character = TakeOne(text);
    if (character == '\r' || character == '\n') {
      endLine();
    } else if (character == separator) {
      endCell();
    } else if (character != '"') {
      cell += character;
    } else if (ReadQuoted(text, cell)) {
      // The cell ends with its quote, so a quoted empty cell counts even at the end of a line. The
      // separator behind it is taken as well, or it would add another empty cell.
      endCell();
      Skip(text, {&separator, 1});
    }
  }
  endLine();
  return rows;
}

CSVSerializer::Columns CSVSerializer::ReadHeader(const Rows& rows) {
  // CreateArray relies on this check, because it then sizes its records by rows.size() - 1.
  if (rows.empty()) throw engine::DataError("there is no header row");
  Columns columns;
  for (const std::string& name : rows.front()) {
    // The size before the insertion is the index of this column, since a repeated name throws.
    if (!columns.emplace(name, columns.size()).second) {
      throw engine::DataError(fmt::format("row 1, column {}: the header names it twice", name));
    }
  }
  return columns;
}

void CSVSerializer::Create(Target target, const Rows& rows, size_t row, const Columns& columns) {
  for (const auto& field : target.fields.All()) {
    const auto column = columns.find(field.name);
    // A row can be shorter than the header, as ParseCSV drops an empty last cell.
    if (column != columns.end() && column->second < rows[row].size()) {
      SetValue(target.record, field, rows[row][column->second], row);
    }
  }
}

void CSVSerializer::CreateIdValue(Target target, const Rows& rows, size_t idColumn, size_t valueColumn) {
  std::map<std::string_view, size_t> rowsById;
  for (size_t row = 1; row < rows.size(); ++row) {
    if (std::max(idColumn, valueColumn) >= rows[row].size()) continue;
    const std::string_view id = rows[row][idColumn];
    // Trailing spaces are cut; an id of spaces alone becomes empty, as npos + 1 is 0. If an id
    // repeats, emplace keeps the first row.
    rowsById.emplace(id.substr(0, id.find_last_not_of(' ') + 1), row);
  }
  for (const auto& field : target.fields.All()) {
    if (const auto found = rowsById.find(field.name); found != rowsById.end()) {
      SetValue(target.record, field, rows[found->second][valueColumn], found->second);
    } else {
      engine::LogInfo("Miss {}", field.name);
    }
  }
}

void CSVSerializer::SetValue(void* record, const engine::FieldTable::Field& field, const std::string& value,
                             size_t row) {
  if (value.empty()) return;
  try {
    field.Read(CellAsData(value, *field.type), record);
  } catch (const engine::DataError& error) {
    // Row 0 is the header, so index 2 is reported as row 3.
    throw engine::DataError(fmt::format("row {}, column {}: {}, not '{}'", row + 1, field.name, error.what(), value));
  }
}

}  // namespace game
