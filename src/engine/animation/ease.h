#pragma once

#include <cstdint>

namespace engine {

/// How a change is spread over its time: `In` starts slowly, `Out` ends slowly, `Back` overshoots.
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutQuart,
  InBack,
  OutBack,
  /// Holds the first value and jumps at the end.
  Hold,
};

/// How far a change has come after the fraction `t` of its time; exactly 0 at the start and exactly 1 at the end.
float Progress(Ease ease, float t);

}  // namespace engine
