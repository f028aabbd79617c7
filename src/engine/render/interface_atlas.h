#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/gl.h"
#include "engine/ui/type/font.h"

namespace engine {

/// Packs the sprites and glyphs that get drawn into a few large textures, each when it is first asked for.
class InterfaceAtlas {
 public:
  struct Entry {
    size_t page = 0;
    /// Texture coordinates of the picture's bottom-left and top-right corners.
    Rect corners;
    /// Of a glyph: what it covers, in ems from the pen.
    Rect area;
  };

  /// The sprite, premultiplied, fine enough for so many pixels to each of its units.
  const Entry& Find(const Sprite& sprite, float density);
  const Entry& Find(const Glyph& glyph);
  void Bind(size_t page) const;
  /// Starts afresh if too much has piled up, which voids every entry.
  void Trim();

 private:
  struct Shelf {
    size_t page;
    int y;
    int height;
    int filled = 0;
  };

  Entry Store(const Bitmap& picture);
  Shelf& ShelfFor(int width, int height);

  std::vector<gl::Texture> pages_;
  std::vector<Shelf> shelves_;
  // The keys keep their sources alive, so that an address never comes to mean another picture.
  std::map<std::pair<std::shared_ptr<const Sprite::Artwork>, int>, Entry> sprites_;
  std::map<std::pair<std::shared_ptr<Typeface>, uint32_t>, Entry> glyphs_;
};

}  // namespace engine
