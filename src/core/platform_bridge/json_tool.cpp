/*
 * Turns JSON text into trees and moves text between files and UTF-8 strings. Failures travel as
 * plain values: an unreadable file becomes an empty text, which JsonToDynamic then turns into
 * nullopt just as it does broken JSON.
 */
#include "core/platform_bridge/json_tool.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace game {

engine::JsonWriter::Style JsonTool::SetJsonSerializerFormat(bool isFormatJson, bool isIgnoreNull,
                                                            std::string dateFormat) {
  return {.indented = isFormatJson, .skipNulls = isIgnoreNull, .dateFormat = std::move(dateFormat)};
}

std::optional<engine::Data> JsonTool::JsonToDynamic(std::string_view json) {
  if (engine::Trim(json).empty()) return std::nullopt;
  try {
    engine::Data data = engine::Data::FromJson(json);
    if (data.kind == engine::Data::Kind::Null) return std::nullopt;
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Works on the raw text without parsing it, so for the key "token" the text "token":"a\"b" becomes
// "token":"".
std::string JsonTool::WithoutSecret(std::string json, std::string_view key) {
  const std::string quotedKey = engine::Fill("\"{0}\"", key);
  for (size_t at = json.find(quotedKey); at != std::string::npos; at = json.find(quotedKey, at + 1)) {
    // Stepping over blanks and the colon lands on the value; a number, an object or a comma there
    // means that there is no text to empty.
    const size_t quote = json.find_first_not_of(" \t\r\n:", at + quotedKey.size());
    if (quote == std::string::npos || json[quote] != '"') continue;
    // A backslash skips two characters, so an escaped quote does not end the text. If the JSON
    // stops right after a backslash, end passes the size by one, and erase cuts the count to fit.
    size_t end = quote + 1;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    json.erase(quote + 1, end - quote - 1);
  }
  return json;
}

std::string JsonTool::ReadFile(const std::filesystem::path& path, const std::string& encoding) {
  try {
    std::ifstream file(path, std::ios::binary);
    return engine::Recode({std::istreambuf_iterator<char>(file), {}}, encoding, engine::kUtf8);
  } catch (const std::exception&) {
    return "";
  }
}

bool JsonTool::WriteFile(const std::string& json, const std::filesystem::path& path, const std::string& encoding) {
  // Refusing an empty text keeps a failed ObjectToJson from wiping an existing file.
  if (json.empty() || engine::Trim(path.native()).empty()) return false;
  try {
    // Recoding precedes the opening of the file, which truncates it, so text that cannot be
    // encoded leaves the old content alone.
    const std::string bytes = engine::Recode(json, engine::kUtf8, encoding);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also catches a write that fails late.
    file.close();
    return file.good();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace game
