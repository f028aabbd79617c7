/*
 * Formats numbers and cuts or rewrites strings. The functions that return views point into the
 * caller's text, which must outlive them.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

namespace engine {

std::string ToText(float value) { return fmt::format("{:.7G}", value); }

std::string ToText(double value) { return fmt::format("{:.15G}", value); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    // An index is one digit: "{10}" is never a placeholder.
    const bool braces = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    const std::optional<size_t> index = braces ? ParseNumber<size_t>(pattern.substr(1, 1)) : std::nullopt;
    if (index && *index < values.size()) {
      // The value goes straight to the output, so braces inside it are not filled in turn. With
      // two values, "{2}" fails the test above and is copied character by character.
      text += values.begin()[*index];
      pattern.remove_prefix(3);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

// "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match, so "aaa" with "aa" replaced by "a" gives "aa". An empty
  // `from` would match forever without the check.
  for (size_t found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace engine
