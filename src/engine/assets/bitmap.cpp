/*
 * Reads PNG and SVG pictures into bitmaps and writes bitmaps as PNG, through SDL_image. Each
 * reader ends in ToBitmap, which converts what SDL decoded to the layout of Pixel and turns a
 * failed decode, a null surface, into nothing. The readers from memory pass that on, while LoadPng
 * throws with SDL's message.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// SDL reads the bytes in place, so they must outlive the stream. Empty input gives a null stream.
Stream Open(std::string_view bytes) { return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))); }

std::optional<Bitmap> ToBitmap(const Surface& decoded) {
  const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  // The pitch may be more than the width times four bytes, so rows are copied one by one.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(bitmap.Row(y).data(), row, bitmap.Row(y).size_bytes());
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  const Stream stream = Open(bytes);
  return stream ? ToBitmap(Surface(IMG_LoadPNG_RW(stream.get()))) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, int width, int height) {
  const Stream stream = Open(text);
  return stream ? ToBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, height))) : std::nullopt;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& path) {
  std::optional<Bitmap> bitmap = ToBitmap(Surface(IMG_Load(path.c_str())));
  if (!bitmap) throw std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), SDL_GetError()));
  return std::move(*bitmap);
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  constexpr int kBytes = sizeof(Pixel);
  // The surface borrows the pixels without copying them, and freeing it leaves them alone. At a
  // width of 10 the pitch is 40 bytes.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_,
                                                           kBytes * 8, width_ * kBytes, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", path.string(), SDL_GetError()));
  }
}

void Bitmap::FlipRows() {
  // Stops at the middle: of 5 rows, 0 and 4, then 1 and 3 change places. Going on would swap them
  // back.
  for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(Row(y), RowFromBottom(y));
}

}  // namespace engine
