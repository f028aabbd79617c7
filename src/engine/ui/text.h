#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/anchors.h"
#include "engine/ui/drawable.h"
#include "engine/ui/type/font.h"

namespace engine {

struct Letter;
struct Paragraph;

/// The outline and drop shadow of a text: its font material. Lengths are in ems.
struct TextStyle {
  static constexpr std::array kSuffixes{".textstyle.yaml"};
  static void Describe(Fields<TextStyle>& fields);

  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow;
  Color shadowColor = kBlack;
};

/// Shows a text in its node's rectangle, wrapped, and shrunk as far as `minSize` if it does not fit. Where the
/// rectangle has no width or height there is no limit. The text is only laid out when something asks for the result.
class Text final : public Drawable {
 public:
  static constexpr std::string_view kDefaultFont = "Title";
  static void Describe(Fields<Text>& fields);

  void OnCreate() override;
  void Paint(std::vector<Patch>& patches) override;

  /// With its markup.
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetSize(float size);
  Font& GetFont();

  /// The size after shrinking.
  float ShownSize() { return Typeset().size; }
  int LineCount() { return Typeset().lineCount; }
  /// Even at its smallest the text leaves its rectangle, or has a word cut in two.
  bool Overflows() { return Typeset().overflows; }
  /// Gives the rectangle the size of the text along the axes of `fit`. Setting the text does this too.
  void FitRect();

  /// Where a letter or an inline sprite lies once laid out, in its node's space: a letter as wide as its advance and a
  /// line high, a sprite as it is drawn.
  struct Place {
    Rect area;
    bool isSprite = false;
    /// Zero for a sprite.
    char32_t character = 0;
  };
  /// The letters and inline sprites in reading order, without spaces.
  std::vector<Place> Places();

  Asset<TextStyle> style;

 private:
  /// A glyph with its pen position, or a sprite with its middle.
  struct Piece {
    const Glyph* glyph;
    const Sprite* sprite;
    Vec2 position;
    std::optional<Color> color;
    char32_t character = 0;
  };

  /// The text as it is laid out in some room. Positions are in ems from the point at which it is aligned.
  struct Setting {
    Vec2 room;
    float size = 0;
    Vec2 extent;
    int lineCount = 0;
    bool overflows = false;
    std::vector<Piece> pieces;
  };

  const Setting& Typeset();
  /// Finds the largest size that fits, and the lines at that size.
  Paragraph Shrink(const std::vector<Letter>& letters, const std::vector<float>& advances, Setting& setting) const;
  const Sprite* SpriteOf(const Letter& letter) const;
  void Invalidate();

  std::string text_;
  Asset<Font> font_;
  float size_ = 44;
  float minSize_ = 30;
  Alignment align_;
  bool wraps_ = true;
  FitAxes fit_ = FitAxes::None;
  /// What `<sprite=N>` shows.
  std::vector<Asset<Sprite>> sprites_;
  std::optional<Setting> setting_;
};

}  // namespace engine
