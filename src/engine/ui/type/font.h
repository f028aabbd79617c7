#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

class Typeface;

/// One character of one typeface. Lengths are in ems.
struct Glyph {
  std::shared_ptr<Typeface> typeface;
  uint32_t index = 0;
  float advance = 0;
};

/// A list of installed typefaces; each character comes from the first that has it. None is opened until it is needed.
class Font {
 public:
  static constexpr std::array kSuffixes{".font.yaml"};
  static Font Load(const AssetFile& file);

  /// The font's address.
  const std::string& Name() const { return name_; }
  /// The glyph for a text in `language`. A character that no typeface has gives the first one's box. The glyph lasts
  /// as long as the font.
  const Glyph& GlyphOf(char32_t character, std::string_view language = {});

 private:
  std::string name_;
  std::vector<std::shared_ptr<Typeface>> typefaces_;
  /// By language, since typefaces can be skipped in some.
  std::map<std::string, std::unordered_map<char32_t, Glyph>, std::less<>> glyphs_;
};

}  // namespace engine
