/*
 * Loads a list of typefaces and picks one for each character, remembering the choice by language
 * and character. Later lookups then neither search the typefaces nor measure the glyph again.
 */
#include "engine/ui/type/font.h"

#include <algorithm>

#include "engine/ui/type/typeface.h"

namespace engine {

Font Font::Load(const AssetFile& file) {
  Font font;
  font.name_ = file.address;
  const Data data = file.Yaml();
  for (Typeface::Source& source : ReadAs<std::vector<Typeface::Source>>(data)) {
    font.typefaces_.push_back(std::make_shared<Typeface>(std::move(source)));
  }
  if (font.typefaces_.empty()) data.Fail("a font needs at least one typeface");
  return font;
}

const Glyph& Font::GlyphOf(char32_t character, std::string_view language) {
  auto known = glyphs_.find(language);
  if (known == glyphs_.end())
    known = glyphs_.emplace(std::string(language), std::unordered_map<char32_t, Glyph>{}).first;
  auto& glyphs = known->second;
  if (const auto glyph = glyphs.find(character); glyph != glyphs.end()) return glyph->second;

  // Index 0 is FreeType's glyph for a missing character.
  const auto has = [character](const auto& each) { return each->IndexOf(character) != 0; };
  const auto taken = [&](const auto& each) {
    return has(each) && std::ranges::find(each->Skipped(), language) == each->Skipped().end();
  };
  auto found = std::ranges::find_if(typefaces_, taken);
  // A typeface skipped for this language is still better than a box, so the second search ignores
  // the skip list. Only if that fails too does the first typeface supply its glyph 0.
  if (found == typefaces_.end()) found = std::ranges::find_if(typefaces_, has);
  const std::shared_ptr<Typeface>& typeface = found != typefaces_.end() ? *found : typefaces_.front();
  const uint32_t index = typeface->IndexOf(character);
  return glyphs[character] = {typeface, index, typeface->Advance(index)};
}

}  // namespace engine
