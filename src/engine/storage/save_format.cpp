/*
 * Turns stored values into the bytes of a save file and back. Encoding writes the values as JSON,
 * wraps that text together with its SHA-1 and may gzip the whole; decoding unpacks, parses,
 * compares the digest and then builds the map. The digest covers the text of the values, not their
 * parsed form, so both directions must agree to the byte on where that text starts and ends.
 */
#include "engine/storage/save_format.h"

#include <array>
#include <new>

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/digest.h"

namespace engine {
namespace {

constexpr std::string_view kGzipMagic = "\x1f\x8b";
// The added 16 makes zlib use a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
/// Far beyond any real save; a small hostile file could otherwise unpack to fill the memory.
constexpr size_t kMaxUnpackedBytes = size_t{64} << 20;

/// Feeds `input` to a zlib stream until it ends, stalls or grows too large; gives the output only if it ended.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 32768> chunk;
  int status = Z_OK;
  // The size is tested between chunks, so the output can pass the limit by at most one chunk of
  // 32768 bytes. Input that is cut short ends the loop as well: zlib reports Z_BUF_ERROR once it
  // can make no progress.
  while (status == Z_OK && output.size() <= kMaxUnpackedBytes) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    output.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  if (status != Z_STREAM_END) return std::nullopt;
  return output;
}

std::string Gzip(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
  return Pump(stream, text, deflate, Z_FINISH).value();
}

std::string Gunzip(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
  std::optional<std::string> text = Pump(stream, bytes, inflate, Z_NO_FLUSH);
  if (text) return std::move(*text);
  // `Pump` gives nothing for either failure, so the stream's own count tells an oversized file
  // from a broken one.
  if (stream.total_out > kMaxUnpackedBytes) {
    throw DataError(fmt::format("it is larger than {} MiB when unpacked", kMaxUnpackedBytes >> 20));
  }
  throw DataError("the gzip stream is broken");
}

std::string ToText(const StoredValues& values) {
  JsonWriter json;
  json.BeginObject();
  for (const auto& [key, value] : values) {
    json.Key(key);
    value.Write(json);
  }
  json.EndObject();
  return json.Take();
}

}  // namespace

std::string EncodeSave(const StoredValues& values, Compression compression) {
  const std::string body = ToText(values);
  std::string text = fmt::format("{{\"checksum\":\"{}\",\"values\":{}}}\n", Sha1Hex(body), body);
  return compression == Compression::Gzip ? Gzip(text) : text;
}

StoredValues DecodeSave(std::string_view bytes) {
  const std::string text = bytes.starts_with(kGzipMagic) ? Gunzip(bytes) : std::string(bytes);
  Data root = Data::FromJson(text, "");
  // A file that has been edited on purpose has only the values.
  const bool checked = root.items.size() != 1;
  if (root.items.empty() || root.items.back().key != "values" || root.items.back().kind != Data::Kind::Map) {
    throw DataError("it holds no values");
  }
  if (checked) {
    constexpr std::string_view kBodyStart = "\"values\":";
    const Data* checksum = root.Find("checksum");
    const size_t key = text.find(kBodyStart);
    // The last brace closes the outer object, so the digested text runs from here up to it. In
    // {"checksum":"ab","values":{"a":1}} the key is at 17, the text starts at 26 and the last
    // brace is at 33, which leaves the 7 characters {"a":1}.
    const size_t start = key + kBodyStart.size();
    if (checksum == nullptr || key == std::string::npos ||
        checksum->text != Sha1Hex(std::string_view(text).substr(start, text.rfind('}') - start))) {
      throw DataError("the checksum does not match");
    }
  }
  StoredValues values;
  for (Data& entry : root.items.back().items) {
    // Copied first, because the entry is moved away whole on the next line.
    std::string key = entry.key;
    values.insert_or_assign(std::move(key), StoredValue(std::move(entry)));
  }
  return values;
}

}  // namespace engine
