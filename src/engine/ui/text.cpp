/*
 * Lays out marked-up text in ems and paints it as patches scaled by the size that was found to
 * fit. Painting, measuring and fitting go through Typeset, which parses the markup, measures each
 * letter, has Shrink choose size and lines, and places the pieces relative to the alignment point.
 * The result is kept until the room changes or Invalidate drops it, so a setter that affects the
 * layout has to call Invalidate.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/type/paragraph.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
/// From the baseline to the middle of a capital letter, which is what looks centred.
constexpr float kMidHeight = 0.365f;
constexpr float kSpriteHeight = 1.15f;
/// Between an inline sprite and a letter right beside it, which would otherwise touch it. A letter's outline reaches
/// out of its place, so that comes on top.
constexpr float kSpriteGap = 0.2f;

constexpr float kShrinkStep = 0.95f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Vec2 InlineSize(const Sprite& sprite) { return sprite.size * (kSpriteHeight / sprite.size.y); }

// The first line counts as one em and each further one adds the line height, so three lines take 1
// + 2 * 1.22 = 3.44 ems.
float HeightOf(size_t lineCount) { return lineCount > 0 ? 1 + static_cast<float>(lineCount - 1) * kLineHeight : 0; }

bool IsLetter(const Letter& letter) { return !letter.sprite && letter.character != U' ' && letter.character != U'\n'; }

}  // namespace

void TextStyle::Describe(Fields<TextStyle>& fields) {
  fields("outline", &TextStyle::outline)("outlineColor", &TextStyle::outlineColor);
  fields("shadow", &TextStyle::shadow)("shadowColor", &TextStyle::shadowColor);
}

void Text::Describe(Fields<Text>& fields) {
  fields.Inherit<Drawable>();
  fields("text", &Text::text_)("font", &Text::font_)("style", &Text::style)("sprites", &Text::sprites_);
  fields("size", &Text::size_)("minSize", &Text::minSize_)("align", &Text::align_);
  fields("wraps", &Text::wraps_)("fit", &Text::fit_);
}

void Text::OnCreate() {
  if (fit_ == FitAxes::None) return;
  FitRect();
  // The room on an axis that is not fitted may change with the rectangle, which can alter the
  // wrapping and so the extent on the fitted axis.
  GetNode().Require<UiRect>().resized.Connect(this, [this] { FitRect(); });
}

void Text::Paint(std::vector<Patch>& patches) {
  const Setting& setting = Typeset();
  const float size = setting.size;
  const Vec2 origin = PointIn(RectOf(GetNode()), align_.point);
  const Color own = color * tint;
  const auto paintGlyphs = [&](Vec2 offset, float swell, const auto& colorOf) {
    for (const Piece& piece : setting.pieces) {
      if (piece.glyph == nullptr) continue;
      const Vec2 pen = origin + (piece.position + offset) * size;
      // A glyph's patch carries only its pen point as area, while a sprite's carries the full
      // rectangle.
      patches.push_back(
          {.area = {pen, pen}, .color = colorOf(piece), .glyph = piece.glyph, .magnification = size, .swell = swell});
    }
  };

  if (style) {
    // The layers behind a fading text show through it, so they have to fade sooner.
    const Color fade = kWhite.WithAlpha(own.a * own.a);
    const float swell = style->outline;
    // Shadow, outline and fill are added in this order, from back to front. The shadow swells with
    // the outline, so that it matches the outlined shape.
    if (style->shadow != Vec2(0)) paintGlyphs(style->shadow, swell, [&](auto&) { return style->shadowColor * fade; });
    if (swell > 0) paintGlyphs({}, swell, [&](auto&) { return style->outlineColor * fade; });
  }
  // A colour from the markup replaces the text's own but still takes its alpha and tint, so
  // coloured words and sprites fade along with the rest.
  const Color plain = kWhite.WithAlpha(color.a) * tint;
  paintGlyphs({}, 0, [&](const Piece& piece) { return piece.color ? *piece.color * plain : own; });

  for (const Piece& piece : setting.pieces) {
    if (piece.sprite == nullptr) continue;
    const Vec2 middle = origin + piece.position * size;
    const Vec2 half = InlineSize(*piece.sprite) * size * 0.5f;
    patches.push_back({.area = {middle - half, middle + half},
                       .color = plain,
                       .sprite = piece.sprite,
                       .magnification = kSpriteHeight * size / piece.sprite->size.y});
  }
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetSize(float size) {
  size_ = size;
  Invalidate();
}

Font& Text::GetFont() {
  if (!font_) font_ = Slot<Assets>().Get<Font>(kDefaultFont);
  return *font_;
}

std::vector<Text::Place> Text::Places() {
  const Setting& setting = Typeset();
  const Vec2 origin = PointIn(RectOf(GetNode()), align_.point);
  std::vector<Place> places;
  for (const Piece& piece : setting.pieces) {
    if (piece.sprite != nullptr) {
      const Vec2 middle = origin + piece.position * setting.size;
      const Vec2 half = InlineSize(*piece.sprite) * setting.size * 0.5f;
      places.push_back({.area = {middle - half, middle + half}, .isSprite = true});
    } else {
      // A glyph's position is on the baseline, kMidHeight below the middle of its line. Adding
      // that back centres the area on the line, half an em up and down.
      const Vec2 pen = origin + (piece.position + Vec2(0, kMidHeight)) * setting.size;
      const Vec2 half(0, setting.size * 0.5f);
      places.push_back({.area = {pen - half, pen + half + Vec2(piece.glyph->advance * setting.size, 0)},
                        .character = piece.character});
    }
  }
  return places;
}

void Text::FitRect() {
  // FitTo may resize the rectangle and bring us back here through `resized`. Typeset ignores the
  // rectangle's size on fitted axes, so the room is then unchanged and the kept setting is
  // returned.
  if (fit_ != FitAxes::None) GetNode().Require<UiRect>().FitTo(Typeset().extent, fit_);
}

const Text::Setting& Text::Typeset() {
  Vec2 room = RectOf(GetNode()).Size();
  for (const int axis : {0, 1}) {
    if (room[axis] <= 0 || Includes(fit_, axis)) room[axis] = kUnlimited;
  }
  if (setting_ && setting_->room == room) return *setting_;

  const std::vector<Letter> letters = ParseMarkup(text_);
  const std::string& language = Slot<Localization>().CurrentLanguage();
  std::vector<float> advances;
  advances.reserve(letters.size());
  // The room that an inline sprite keeps before it.
  std::vector<float> leads(letters.size(), 0);
  const float gap = kSpriteGap + (style ? style->outline : 0);
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    const Sprite* sprite = SpriteOf(letter);
    if (sprite == nullptr) {
      // Every letter needs an entry, since advances are looked up by letter index. A sprite number
      // without a sprite takes no width and later gets no piece.
      advances.push_back(letter.sprite ? 0 : GetFont().GlyphOf(letter.character, language).advance);
      continue;
    }
    // Only a side that touches a letter gets the gap. A square sprite between two letters, without
    // an outline, advances by 0.2 + 1.15 + 0.2 = 1.55 ems, but beside a space or at the text's end
    // that side adds nothing.
    leads[i] = i > 0 && IsLetter(letters[i - 1]) ? gap : 0;
    const float trail = i + 1 < letters.size() && IsLetter(letters[i + 1]) ? gap : 0;
    advances.push_back(leads[i] + InlineSize(*sprite).x + trail);
  }

  Setting setting{.room = room};
  const Paragraph paragraph = Shrink(letters, advances, setting);
  // The middle of the first line, measured upwards from the alignment point. Two lines centred on
  // it are 2.22 ems high, so their middles are at 2.22 * 0.5 - 0.5 = 0.61 and 0.61 - 1.22 = -0.61.
  float middle = HeightOf(paragraph.lines.size()) * (1 - align_.point.y) - 0.5f;
  for (const Paragraph::Line& line : paragraph.lines) {
    float x = -line.width * align_.point.x;
    for (size_t i = line.begin; i < line.end; x += advances[i++]) {
      const Letter& letter = letters[i];
      if (const Sprite* sprite = SpriteOf(letter)) {
        setting.pieces.push_back({.sprite = sprite, .position = {x + leads[i] + InlineSize(*sprite).x / 2, middle}});
      } else if (!letter.sprite && letter.character != U' ') {
        const Glyph& glyph = GetFont().GlyphOf(letter.character, language);
        // The piece keeps a pointer into the font's own store, which stays valid as further glyphs
        // are added.
        setting.pieces.push_back({.glyph = &glyph,
                                  .position = {x, middle - kMidHeight},
                                  .color = letter.color,
                                  .character = letter.character});
      }
    }
    middle -= kLineHeight;
  }
  return setting_.emplace(std::move(setting));
}

Paragraph Text::Shrink(const std::vector<Letter>& letters, const std::vector<float>& advances, Setting& setting) const {
  constexpr float kSmallestShare = 0.1f;
  const float smallest = std::max(minSize_, size_ * kSmallestShare);
  // With the default sizes this tries 44, 41.8, 39.7 and so on, and ends at exactly 30, because
  // the maximum keeps the last step from going below the smallest size. That size is accepted even
  // if the text overflows.
  for (float size = size_;; size = std::max(size * kShrinkStep, smallest)) {
    // Advances are in ems, so the room has to be converted for each size: 440 units are 10 ems at
    // size 44 but 11 at 40. Lines may therefore break elsewhere after shrinking.
    Paragraph paragraph = Paragraph::Wrap(letters, advances, wraps_ ? setting.room.x / size : kUnlimited);
    setting.size = size;
    setting.lineCount = static_cast<int>(paragraph.lines.size());
    setting.extent = Vec2(paragraph.width, HeightOf(paragraph.lines.size())) * size;
    setting.overflows = paragraph.cutsWord || glm::any(glm::greaterThan(setting.extent, setting.room));
    if (!setting.overflows || size <= smallest) return paragraph;
  }
}

const Sprite* Text::SpriteOf(const Letter& letter) const {
  // Null for an ordinary letter as well as for a number beyond the list, so callers check
  // `letter.sprite` to tell the two apart.
  return letter.sprite && *letter.sprite < sprites_.size() ? sprites_[*letter.sprite].get() : nullptr;
}

void Text::Invalidate() {
  setting_.reset();
  FitRect();
}

}  // namespace engine
