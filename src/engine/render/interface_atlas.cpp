/*
 * Packs sprites and glyphs into shared texture pages, each drawn once and then found by its key.
 * On a miss, Find makes the picture, and Store frames it, has ShelfFor pick a row with room,
 * uploads it and answers with its page and texture coordinates. Room is never given back piece by
 * piece: Trim drops everything at once, so entries found earlier must not be used after it.
 */
#include "engine/render/interface_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/type/typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 6;
/// Each picture is framed by a copy of its edge, so that filtering takes nothing from its neighbours.
constexpr int kFrame = 1;
// Leaves 2044 pixels: room for the frame on both sides and for a picture that comes out a pixel
// larger than asked.
constexpr int kLargestSide = kPageSide - 4 * kFrame;
constexpr int kShelfStep = 16;
/// A small picture is kept finer than it is shown, so that it stays sharp between pixels.
constexpr float kOversampling = 1.3f;
constexpr float kLargestOversampled = 300;

/// Densities come in levels, two to each doubling, so that a sprite that grows is not drawn anew on every frame.
int LevelFor(const Sprite& sprite, float density) {
  const float side = std::max(sprite.size.x, sprite.size.y);
  if (side * density < kLargestOversampled) density *= kOversampling;
  // Rounds up, so that within the size limit a picture is not coarser than asked. A side of 100 at
  // density 2 shows 200 pixels, is raised to 2.6, and gets level ceil(2.76) = 3, which is a
  // density of 2.83.
  return static_cast<int>(std::ceil(2 * std::log2(std::clamp(density * side, 1.0f, float{kLargestSide}) / side)));
}

glm::ivec4 Channels(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

Pixel ToPixel(glm::u8vec4 channels) { return {channels.r, channels.g, channels.b, channels.a}; }

// Averages blocks of two by two pixels. Odd sizes round up and count the last row or column twice,
// so 5 pixels become 3.
Bitmap Halved(const Bitmap& picture) {
  Bitmap half((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
  for (int y = 0; y < half.Height(); ++y) {
    const auto upper = picture.Row(2 * y);
    const auto lower = picture.Row(std::min(2 * y + 1, picture.Height() - 1));
    for (int x = 0; x < half.Width(); ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, picture.Width() - 1);
      const glm::ivec4 sum =
          Channels(upper[left]) + Channels(upper[right]) + Channels(lower[left]) + Channels(lower[right]);
      half.Row(y)[x] = ToPixel(sum / 4);
    }
  }
  return half;
}

Bitmap Prepare(const Sprite& sprite, int level) {
  const float side = std::max(sprite.size.x, sprite.size.y);
  // Undoes LevelFor. The limit is applied again because rounding the level up can pass it.
  const float density = std::min(std::exp2(0.5f * static_cast<float>(level)), kLargestSide / side);
  Bitmap picture = sprite.Rasterize(density);
  for (Pixel& pixel : picture.Pixels()) {
    // Multiplies colour by alpha before any averaging, so that the colour of clear pixels does not
    // bleed into the edges: 200 at alpha 128 becomes 100.
    pixel = ToPixel({glm::ivec3(Channels(pixel)) * int{pixel.a} / UINT8_MAX, pixel.a});
  }
  // The artwork may come out larger than asked. Halving down to about twice the wanted size leaves
  // a reduction that linear filtering can manage.
  const int longest = std::min(static_cast<int>(2 * density * side) + 1, kLargestSide + kFrame);
  while (std::max(picture.Width(), picture.Height()) > longest) picture = Halved(picture);
  return picture;
}

// Needs a picture of at least one pixel. Clamping the row repeats the top and bottom edges, and
// the corners take the nearest corner pixel.
Bitmap Framed(const Bitmap& picture) {
  Bitmap framed(picture.Width() + 2 * kFrame, picture.Height() + 2 * kFrame);
  for (int y = 0; y < framed.Height(); ++y) {
    const auto from = picture.Row(std::clamp(y - kFrame, 0, picture.Height() - 1));
    const auto to = framed.Row(y);
    std::ranges::copy(from, to.begin() + kFrame);
    to.front() = from.front();
    to.back() = from.back();
  }
  return framed;
}

}  // namespace

const InterfaceAtlas::Entry& InterfaceAtlas::Find(const Sprite& sprite, float density) {
  const int level = LevelFor(sprite, density);
  const auto [found, isNew] = sprites_.try_emplace({sprite.artwork, level});
  if (isNew) found->second = Store(Prepare(sprite, level));
  return found->second;
}

const InterfaceAtlas::Entry& InterfaceAtlas::Find(const Glyph& glyph) {
  const auto [found, isNew] = glyphs_.try_emplace({glyph.typeface, glyph.index});
  if (!isNew) return found->second;
  const GlyphShape shape = glyph.typeface->Shape(glyph.index);
  // A glyph without pixels takes no room on a page, but its entry stays, so its shape is not asked
  // for again.
  if (shape.distances.Width() > 0) found->second = Store(shape.distances);
  found->second.area = shape.area;
  return found->second;
}

void InterfaceAtlas::Bind(size_t page) const {
  if (page < pages_.size()) pages_[page].Bind();
}

void InterfaceAtlas::Trim() {
  if (pages_.size() > kMostPages) *this = {};
}

InterfaceAtlas::Entry InterfaceAtlas::Store(const Bitmap& picture) {
  const Bitmap framed = Framed(picture);
  Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
  pages_[shelf.page].Update(shelf.filled, shelf.y, framed.Width(), framed.Height(), framed.Pixels().data());
  const Vec2 topLeft(shelf.filled + kFrame, shelf.y + kFrame);
  shelf.filled += framed.Width();
  constexpr float kTexel = 1.0f / kPageSide;
  // The corners run from bottom left to top right, so the first has the larger vertical
  // coordinate.
  return {shelf.page, {(topLeft + Vec2(0, picture.Height())) * kTexel, (topLeft + Vec2(picture.Width(), 0)) * kTexel}};
}

InterfaceAtlas::Shelf& InterfaceAtlas::ShelfFor(int width, int height) {
  // Rounding lets pictures of similar height share a shelf: 20 becomes 32, which fits shelves from
  // 32 up to but not including 64, so less than half the height is wasted.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.height < 2 * height && shelf.filled + width <= kPageSide) return shelf;
  }
  // Without shelves this starts at the page's end, which forces the first page. New shelves go on
  // the last page only, while older ones still fill up.
  int y = shelves_.empty() ? kPageSide : shelves_.back().y + shelves_.back().height;
  if (y + height > kPageSide) {
    pages_.emplace_back(kPageSide, kPageSide, nullptr);
    y = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.size() - 1, y, height});
}

}  // namespace engine
