/*
 * Turns colours into hex text and back, with one byte for each channel and red first.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t packed = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text, or "12g456" would pass as 12.
  if (std::from_chars(text.data(), end, packed, 16).ptr != end) return std::nullopt;
  // Six digits are given full alpha: ff8000 becomes ff8000ff.
  if (text.size() == 6) packed = packed << 8 | 0xff;
  const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  // Rounds to the nearest byte: 0.5 gives 127.5, then 128, written as 80.
  const auto digits = [](float channel) { return fmt::format("{:02x}", std::lround(Clamp01(channel) * 255)); };
  return digits(r) + digits(g) + digits(b) + (a < 1 ? digits(a) : "");
}

}  // namespace engine
