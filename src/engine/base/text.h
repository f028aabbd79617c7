#pragma once

// Numbers to and from text, whatever the locale of the process, and a few string operations.

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Nothing unless the whole text is a number that fits `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

/// Seven significant digits, so that 0.3f * 100 reads "30".
std::string ToText(float value);
/// Fifteen significant digits.
std::string ToText(double value);
inline std::string ToText(std::string_view value) { return std::string(value); }
/// A boolean reads "True" or "False".
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts the values in place of "{0}", "{1}" and so on. For patterns that are content, such as translations.
template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
  return FillPlaceholders(pattern, {ToText(values)...});
}

/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

}  // namespace engine
