/*
 * Turns a string into letters by trying a tag at each position and otherwise decoding one UTF-8
 * character. Open colours form a stack, whose top colours each letter read.
 */
#include "engine/ui/type/markup.h"

#include <bit>
#include <cstdint>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kInlineObject = U'\uFFFC';
constexpr size_t kLongestTag = 24;

// Needs a text that is not empty. The lead byte's leading ones give the length: for C3 A9 that is
// 2, the mask 1F leaves 3, and 3 << 6 | 29 gives E9, an é.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read next as a start of its own, so a
    // cut-off sequence does not swallow the character after it.
    if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::string_view After(std::string_view prefix, std::string_view tag) {
  return tag.starts_with(prefix) ? tag.substr(prefix.size()) : "";
}

/// Acts on the tag at the start of the text and removes it, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors, std::vector<Letter>& letters) {
  const size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return false;
  const std::string_view tag = text.substr(1, end - 1);
  if (tag == "/color") {
    if (!colors.empty()) colors.pop_back();
  } else if (const std::optional<Color> color = Color::FromHex(After("color=", tag))) {
    colors.push_back(*color);
  } else if (const std::optional<size_t> sprite = ParseNumber<size_t>(After("sprite=", tag))) {
    letters.push_back({.character = kInlineObject, .sprite = sprite});
  } else {
    // Nothing has been removed yet, so the caller reads the `<` as an ordinary character.
    return false;
  }
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text) {
  std::vector<Letter> letters;
  // Enough for any text, as each letter uses up at least one byte.
  letters.reserve(text.size());
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors, letters)) continue;
    const char32_t character = TakeCharacter(text);
    if (character < U' ' && character != U'\n') continue;
    letters.push_back({.character = character, .color = colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return letters;
}

}  // namespace engine
