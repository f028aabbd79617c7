#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Writes JSON straight into a string, without building a tree first.
class JsonWriter {
 public:
  struct Style {
    bool indented = false;
    /// Leaves out the members of an object whose value is null.
    bool skipNulls = false;
    /// A pattern for `DateTime::Format`. Without one, dates are written exactly.
    std::string dateFormat;
  };

  JsonWriter() = default;
  explicit JsonWriter(Style style) : style_(std::move(style)) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginList() { Open('['); }
  void EndList() { Close(']'); }
  void Key(std::string_view key);

  void Null();
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Number(int64_t value);
  /// The shortest text that reads back as the same value; null for one that is not finite.
  void Number(float value);
  void Number(double value);
  void Text(std::string_view value);
  /// A value that is JSON already.
  void Raw(std::string_view json);

  const Style& GetStyle() const { return style_; }
  std::string Take() { return std::move(out_); }

 private:
  template <class T>
  void Digits(T value);
  void BeginValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();

  Style style_;
  std::string out_;
  int depth_ = 0;
  bool afterKey_ = false;
  /// Where the member being written began, to take it back if its value turns out to be null.
  size_t memberStart_ = 0;
};

}  // namespace engine
