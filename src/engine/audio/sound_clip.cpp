/*
 * Loads a WAV file whole and works out its length in seconds without decoding it. LengthOf looks
 * up the format and sample chunks and divides the size of the samples by the byte rate. A missing
 * or truncated chunk or a zero byte rate makes Load throw.
 */
#include "engine/audio/sound_clip.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr size_t kWordSize = 4;
/// A chunk begins with its tag and its size; the file, with those and the word "WAVE".
constexpr size_t kChunkHeaderSize = 2 * kWordSize;
constexpr size_t kFileHeaderSize = 3 * kWordSize;
constexpr size_t kByteRateOffset = 8;

uint32_t LittleEndianWord(std::string_view bytes, size_t offset) {
  uint32_t word = 0;
  // Starts at the highest byte, so the bytes 10 00 00 00 in hex give 16. The cast keeps bytes from
  // 0x80 up from being sign-extended.
  for (size_t i = kWordSize; i-- > 0;) word = word << 8U | static_cast<uint8_t>(bytes[offset + i]);
  return word;
}

/// The body of a chunk; empty if it is missing or cut short.
std::string_view FindChunk(std::string_view wave, std::string_view tag) {
  for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wave.size();) {
    const size_t size = LittleEndianWord(wave, at + kWordSize);
    const std::string_view body = wave.substr(at + kChunkHeaderSize, size);
    // For a body that runs past the end, substr returns less than the stated size.
    if (body.size() == size && wave.substr(at, kWordSize) == tag) return body;
    // A padding byte follows an odd body: a size of 5 moves on by 8 + 5 + 1 = 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  return {};
}

std::optional<double> LengthOf(std::string_view wave) {
  const std::string_view format = FindChunk(wave, "fmt ");
  const std::string_view samples = FindChunk(wave, "data");
  if (!wave.starts_with("RIFF") || format.size() < kByteRateOffset + kWordSize || samples.empty()) return std::nullopt;
  const uint32_t bytesPerSecond = LittleEndianWord(format, kByteRateOffset);
  if (bytesPerSecond == 0) return std::nullopt;
  // For example, 176400 bytes at 88200 a second last 2 seconds.
  return static_cast<double>(samples.size()) / bytesPerSecond;
}

}  // namespace

SoundClip SoundClip::Load(const AssetFile& file) {
  std::string wave = file.Bytes();
  const std::optional<double> length = LengthOf(wave);
  if (!length) throw DataError(file.name + ": not a complete WAV file");
  return {.name = file.address, .wave = std::move(wave), .length = *length};
}

}  // namespace engine
