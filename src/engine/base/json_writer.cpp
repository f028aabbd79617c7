#include "engine/base/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {

void JsonWriter::Key(std::string_view key) {
  memberStart_ = out_.size();
  Text(key);
  out_ += style_.indented ? ": " : ":";
  afterKey_ = true;
}

void JsonWriter::Null() {
  if (afterKey_ && style_.skipNulls) {
    out_.resize(memberStart_);
    afterKey_ = false;
  } else {
    Raw("null");
  }
}

template <class T>
void JsonWriter::Digits(T value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  std::array<char, 32> digits;
  Raw({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

void JsonWriter::Number(int64_t value) { Digits(value); }

void JsonWriter::Number(float value) { Digits(value); }

void JsonWriter::Number(double value) { Digits(value); }

void JsonWriter::Text(std::string_view value) {
  BeginValue();
  out_ += '"';
  for (const char letter : value) {
    if (letter == '"' || letter == '\\') {
      out_ += {'\\', letter};
    } else if (letter == '\n') {
      out_ += "\\n";
    } else if (static_cast<unsigned char>(letter) < ' ') {
      out_ += fmt::format("\\u{:04x}", static_cast<int>(letter));
    } else {
      out_ += letter;
    }
  }
  out_ += '"';
}

void JsonWriter::Raw(std::string_view json) {
  BeginValue();
  out_ += json;
}

void JsonWriter::BeginValue() {
  if (std::exchange(afterKey_, false) || depth_ == 0) return;
  if (out_.back() != '{' && out_.back() != '[') out_ += ',';
  NewLine();
}

void JsonWriter::Open(char bracket) {
  BeginValue();
  out_ += bracket;
  ++depth_;
}

void JsonWriter::Close(char bracket) {
  --depth_;
  if (out_.back() != '{' && out_.back() != '[') NewLine();
  out_ += bracket;
}

void JsonWriter::NewLine() {
  if (style_.indented) out_.append(1, '\n').append(static_cast<size_t>(depth_) * 2, ' ');
}

}  // namespace engine
