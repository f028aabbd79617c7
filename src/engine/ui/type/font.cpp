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

const Glyph& Font::GlyphOf(char32_t character) {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  const auto found =
      std::ranges::find_if(typefaces_, [character](auto& each) { return each->IndexOf(character) != 0; });
  const std::shared_ptr<Typeface>& typeface = found != typefaces_.end() ? *found : typefaces_.front();
  const uint32_t index = typeface->IndexOf(character);
  return glyphs_[character] = {typeface, index, typeface->Advance(index)};
}

}  // namespace engine
