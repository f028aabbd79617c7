#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"

namespace engine {

/// A width for each side of a rectangle. In content: one number, or [left, top, right, bottom].
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  /// The widths at the bottom-left and at the top-right corner.
  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
};

template <>
struct Codec<Edges> {
  static void Read(const Data& data, Edges& edges, const Reading&);
  static void Write(JsonWriter& json, const Edges& edges);
};

/// A picture with a size in design units: a drawing, which is sharp at any size, or pixels.
struct Sprite {
  /// What all copies of a sprite share. It has one of the two.
  struct Artwork {
    std::string drawing;
    Bitmap pixels;
  };

  static constexpr std::array kSuffixes{".svg", ".png"};
  static Sprite Load(const AssetFile& file);

  /// The pixels of a PNG sprite; empty for a drawing.
  const Bitmap& Pixels() const { return artwork->pixels; }
  /// A drawing at so many pixels to the unit; a PNG sprite as it is.
  Bitmap Rasterize(float density) const;

  std::string name;
  Vec2 size;
  /// The borders that keep their size when the sprite is stretched.
  Edges slice;
  std::shared_ptr<const Artwork> artwork;
};

/// The sprites of one folder. It hands out copies, whose names end in "(Clone)".
struct SpriteAtlas {
  static constexpr std::array kSuffixes{".atlas.yaml"};
  static constexpr std::string_view kCopySuffix = "(Clone)";
  static void Describe(Fields<SpriteAtlas>& fields) { fields("folder", &SpriteAtlas::folder); }

  /// Null if the atlas has no such sprite.
  Asset<Sprite> Copy(std::string_view name) const;
  std::vector<Asset<Sprite>> CopyAll() const;

  /// Below the asset folder, such as "interface/icons/".
  std::string folder;
};

}  // namespace engine
