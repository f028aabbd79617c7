// Text with colour and sprite tags, as labels read it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/type/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // No tag or character can make more letters than there are bytes.
  if (engine::ParseMarkup(text).size() > size) __builtin_trap();
  return 0;
}
