#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace engine::model {

/// One entry of a model file. It notes which keys are asked for, so that any other can be reported as a mistake.
class Part {
 public:
  /// `outer` is the group or the inclusion that this part lies in.
  Part(const Data& data, const Part* outer);

  const Data& Source() const { return data_; }
  const Data* Find(std::string_view key);
  template <class T>
  T Get(std::string_view key, T fallback) {
    const Data* entry = Find(key);
    return entry != nullptr ? ReadAs<T>(*entry) : fallback;
  }
  /// A whole number of at least `least`.
  int Count(std::string_view key, int fallback, int least);
  void RejectOtherKeys() const;

  /// The part's `color`, or else that of the nearest part around it.
  Color MainColor() const;
  std::optional<Color> FindColor(std::string_view key);
  /// Reads a name or hexadecimal digits, with an optional brightness after '*' and opacity after '/'.
  Color ReadColor(const Data& data) const;

  /// Whether this part lies, at any depth, in one that includes the model at `address`.
  bool IsInside(std::string_view address) const;

 private:
  std::optional<Color> FindNamedColor(std::string_view name) const;

  const Data& data_;
  const Part* outer_;
  std::vector<std::string_view> knownKeys_{"color", "colors"};
};

}  // namespace engine::model
