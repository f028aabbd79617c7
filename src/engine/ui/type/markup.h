#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// One character or inline sprite of a text.
struct Letter {
  char32_t character = 0;
  /// The number of a `<sprite=N>`.
  std::optional<size_t> sprite;
  /// That of the `<color>` tag around it.
  std::optional<Color> color;
};

/// Reads UTF-8 with `<color=#rrggbb>`, `</color>` and `<sprite=N>`. Whatever else looks like a tag is text, and each
/// byte that is not UTF-8 becomes a replacement character.
std::vector<Letter> ParseMarkup(std::string_view text);

}  // namespace engine
