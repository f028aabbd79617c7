#pragma once

#include <span>
#include <vector>

#include "engine/ui/type/markup.h"

namespace engine {

/// A text broken into lines. Lengths are in ems.
struct Paragraph {
  /// The letters from `begin` up to `end`, without the spaces at which the line was broken.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  /// Breaks at line feeds, after spaces, hyphens and the slashes of paths, and between Chinese and Japanese characters,
  /// but not between a number and the word after it.
  static Paragraph Wrap(std::span<const Letter> letters, std::span<const float> advances, float room);

  std::vector<Line> lines;
  float width = 0;
  /// Some word was longer than a line and had to be cut.
  bool cutsWord = false;
};

}  // namespace engine
