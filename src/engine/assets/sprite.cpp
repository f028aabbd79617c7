/*
 * Builds sprites from SVG or PNG files and hands out copies of them through atlases. A drawing is
 * kept as text, with its size and slice read from the root element, and becomes pixels only in
 * Rasterize; a PNG is decoded on loading. Copies share the artwork of the cached sprite but have a
 * name of their own.
 */
#include "engine/assets/sprite.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {
namespace {

/// The numbers in an attribute of a drawing's root element, as far as they are numbers.
std::vector<float> RootNumbers(std::string_view drawing, std::string_view attribute) {
  // Without an "<svg" the find gives npos, for which substr would throw; the min makes it an empty
  // view instead.
  std::string_view root = drawing.substr(std::min(drawing.find("<svg"), drawing.size()));
  root = root.substr(0, root.find('>'));
  // The leading space keeps stroke-width="2" from being taken for the width.
  const std::string opening = fmt::format(" {}=\"", attribute);
  const size_t start = root.find(opening);
  if (start == std::string_view::npos) return {};
  root.remove_prefix(start + opening.size());

  std::vector<float> numbers;
  for (const std::string_view word : Split(root.substr(0, root.find('"')), ' ')) {
    if (const std::optional<float> number = ParseNumber<float>(word)) numbers.push_back(*number);
  }
  return numbers;
}

Sprite LoadDrawing(const AssetFile& file) {
  std::string drawing = file.Bytes();
  const std::vector<float> width = RootNumbers(drawing, "width");
  const std::vector<float> height = RootNumbers(drawing, "height");
  if (width.size() != 1 || height.size() != 1 || width[0] <= 0 || height[0] <= 0) {
    throw DataError(file.name + ": the svg element needs a width and a height, as plain numbers");
  }
  Sprite sprite{.name = file.address, .size = {width[0], height[0]}};
  // Without the attribute, or without a number in it, the slice keeps its zero widths.
  if (const std::vector<float> slice = RootNumbers(drawing, "data-slice"); !slice.empty()) {
    if (slice.size() != 4) throw DataError(file.name + ": data-slice is \"left top right bottom\"");
    sprite.slice = {slice[0], slice[1], slice[2], slice[3]};
  }
  // Moved only now, since RootNumbers reads the text up to here.
  sprite.artwork = std::make_shared<Sprite::Artwork>(Sprite::Artwork{.drawing = std::move(drawing)});
  return sprite;
}

Asset<Sprite> CopyOf(std::string_view address) {
  // Copies the struct, so the new name does not reach the sprite that Assets keeps.
  auto copy = std::make_shared<Sprite>(*Slot<Assets>().Get<Sprite>(address));
  copy->name += SpriteAtlas::kCopySuffix;
  return copy;
}

}  // namespace

void Codec<Edges>::Read(const Data& data, Edges& edges, const Reading&) {
  const auto widths = ReadAs<Vec4>(data);
  edges = {widths[0], widths[1], widths[2], widths[3]};
}

void Codec<Edges>::Write(JsonWriter& json, const Edges& edges) {
  WriteValue(json, Vec4(edges.left, edges.top, edges.right, edges.bottom));
}

Sprite Sprite::Load(const AssetFile& file) {
  if (file.name.ends_with(".svg")) return LoadDrawing(file);
  std::optional<Bitmap> pixels = Bitmap::FromPng(file.Bytes());
  if (!pixels) throw DataError(file.name + ": is not a PNG picture");
  // One pixel counts as one unit: a picture of 64 by 32 pixels has the size 64 by 32.
  return {.name = file.address,
          .size = {pixels->Width(), pixels->Height()},
          .artwork = std::make_shared<Artwork>(Artwork{.pixels = std::move(*pixels)})};
}

Bitmap Sprite::Rasterize(float density) const {
  if (artwork->drawing.empty()) return artwork->pixels;
  // A drawing of 24 by 10 at density 1.5 becomes 36 by 15 pixels. A side that rounds to 0 is
  // raised to 1.
  const glm::ivec2 pixels = glm::max(glm::round(size * density), 1.0f);
  std::optional<Bitmap> bitmap = Bitmap::FromSvg(artwork->drawing, pixels.x, pixels.y);
  if (!bitmap) throw DataError(fmt::format("The sprite '{}' cannot be drawn.", name));
  return std::move(*bitmap);
}

Asset<Sprite> SpriteAtlas::Copy(std::string_view name) const {
  const std::vector<std::string> addresses = Slot<Assets>().InFolder<Sprite>(folder);
  // Assets would find the sprite in whichever folder it lies, so the name must first be among the
  // addresses of this one.
  return std::ranges::find(addresses, name) != addresses.end() ? CopyOf(name) : nullptr;
}

std::vector<Asset<Sprite>> SpriteAtlas::CopyAll() const {
  std::vector<Asset<Sprite>> copies;
  for (const std::string& address : Slot<Assets>().InFolder<Sprite>(folder)) copies.push_back(CopyOf(address));
  return copies;
}

}  // namespace engine
