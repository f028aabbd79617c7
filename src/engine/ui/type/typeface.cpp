#include "engine/ui/type/typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype([](FcPattern* pattern) { FcPatternDestroy(pattern); })>;

/// FreeType counts in sixty-fourths of a pixel.
constexpr int kSubpixels = 64;
constexpr float kReachInPixels = GlyphShape::kReach * GlyphShape::kPixelsPerEm;

Pattern FindInstalled(const std::string& name) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  if (!wanted) return nullptr;
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  return Pattern(FcFontMatch(nullptr, wanted.get(), &result));
}

/// Turns squared distances at the sources into the squared distance from every cell to its nearest source, as far as
/// the reach. The nearest along each row and then along each column is the nearest of all.
void Spread(std::vector<float>& cells, int width, int height) {
  constexpr int kRadius = static_cast<int>(kReachInPixels) + 1;
  for (const int stride : {1, width}) {
    const std::vector<float> before = cells;
    // The margin is as wide as the radius, so what runs off one row onto the next finds nothing nearer there.
    for (int offset = 1; offset <= kRadius; ++offset) {
      const auto cost = static_cast<float>(offset * offset);
      const int shift = offset * stride;
      for (int i = shift; i < width * height; ++i) cells[i] = std::min(cells[i], before[i - shift] + cost);
      for (int i = shift; i < width * height; ++i) cells[i - shift] = std::min(cells[i - shift], before[i] + cost);
    }
  }
}

/// A partly covered pixel tells how far the edge is from its middle, which keeps curves smooth.
Bitmap ToDistances(const FT_Bitmap& coverage, int margin) {
  constexpr float kFar = 1e6f;
  Bitmap bitmap(static_cast<int>(coverage.width) + 2 * margin, static_cast<int>(coverage.rows) + 2 * margin);
  std::vector<float> toInk(bitmap.Pixels().size(), kFar);
  std::vector<float> toPaper(bitmap.Pixels().size(), 0);
  for (int y = 0; y < static_cast<int>(coverage.rows); ++y) {
    for (int x = 0; x < static_cast<int>(coverage.width); ++x) {
      const uint8_t ink = coverage.buffer[y * coverage.pitch + x];
      if (ink == 0) continue;
      const float depth = ink / 255.0f - 0.5f;
      const int cell = (y + margin) * bitmap.Width() + x + margin;
      toInk[cell] = depth < 0 ? depth * depth : 0;
      toPaper[cell] = ink == 255 ? kFar : depth > 0 ? depth * depth : 0;
    }
  }
  Spread(toInk, bitmap.Width(), bitmap.Height());
  Spread(toPaper, bitmap.Width(), bitmap.Height());
  for (size_t i = 0; i < toInk.size(); ++i) {
    const float inside = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
    bitmap.Pixels()[i].a = static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + 0.5f * inside / kReachInPixels)));
  }
  return bitmap;
}

}  // namespace

struct Typeface::File {
  ~File() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Typeface::Typeface(Source source) : source_(std::move(source)) {}

Typeface::~Typeface() = default;

uint32_t Typeface::IndexOf(char32_t character) { return FT_Get_Char_Index(Opened().face, character); }

float Typeface::Advance(uint32_t index) {
  const FT_Face face = Opened().face;
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return advance > 0 ? static_cast<float>(advance) / face->units_per_EM + source_.thicken : 0;
}

GlyphShape Typeface::Shape(uint32_t index) {
  const FT_Face face = Opened().face;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  const FT_Pos thicken = std::lround(source_.thicken * GlyphShape::kPixelsPerEm * kSubpixels);
  // Horizontal strokes gain less, because ideographs stack many of them.
  FT_Outline_EmboldenXY(&slot->outline, thicken, thicken / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

  constexpr int kMargin = static_cast<int>(kReachInPixels) + 1;
  Bitmap distances = ToDistances(slot->bitmap, kMargin);
  const Vec2 min(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin - distances.Height());
  const Vec2 max = min + Vec2(distances.Width(), distances.Height());
  constexpr float kEm = GlyphShape::kPixelsPerEm;
  return {std::move(distances), {min / kEm, max / kEm}};
}

Typeface::File& Typeface::Opened() {
  if (file_) return *file_;
  const Pattern match = FindInstalled(source_.name);
  FcChar8* path = nullptr;
  int faceIndex = 0;
  if (match) {
    FcPatternGetString(match.get(), FC_FILE, 0, &path);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
  }
  auto file = std::make_unique<File>();
  if (path == nullptr || FT_Init_FreeType(&file->library) != 0 ||
      FT_New_Face(file->library, reinterpret_cast<const char*>(path), faceIndex, &file->face) != 0 ||
      FT_Set_Pixel_Sizes(file->face, 0, GlyphShape::kPixelsPerEm) != 0) {
    throw std::runtime_error(fmt::format("The font '{}' cannot be opened; scripts/setup installs it.", source_.name));
  }
  return *(file_ = std::move(file));
}

}  // namespace engine
