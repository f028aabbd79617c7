// Prints one "name value" line for each figure that the game has a budget for.

#include <exception>

#include <fmt/core.h>

#include "bench/figures.h"

int main() try {
  bench::MeasureBoot();
  const bench::FrameCost worst = bench::MeasureField();
  bench::Report("frame_logic_ms", worst.logicMilliseconds);
  bench::Report("frame_drawn_ms", worst.drawnMilliseconds);
  bench::Report("draw_calls", worst.drawCalls);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
