#include "engine/base/encoding.h"

#include <cstdint>
#include <stdexcept>

#include <iconv.h>

#include "engine/base/text.h"

namespace engine {

std::string Recode(std::string text, const std::string& from, const std::string& to) {
  constexpr size_t kMostBytesPerLetter = 4;
  // One letter more, for a byte order mark.
  std::string recoded((text.size() + 1) * kMostBytesPerLetter, '\0');
  char* input = text.data();
  char* output = recoded.data();
  size_t inputLeft = text.size();
  size_t outputLeft = recoded.size();

  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (reinterpret_cast<intptr_t>(converter) == -1)
    throw std::runtime_error(Fill("Cannot turn {0} into {1}.", from, to));
  iconv(converter, &input, &inputLeft, &output, &outputLeft);
  iconv_close(converter);
  if (inputLeft != 0) throw std::runtime_error(Fill("The text is not {0}, or does not fit {1}.", from, to));

  recoded.resize(recoded.size() - outputLeft);
  return recoded;
}

}  // namespace engine
