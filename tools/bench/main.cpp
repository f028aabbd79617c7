// Prints one "name value" line for each figure that the game has a budget for.

#include <algorithm>
#include <exception>

#include <fmt/core.h>

#include "bench/figures.h"

int main() try {
  bench::MeasureBoot();
  const bench::FrameCost field = bench::MeasureField();
  const bench::FrameCost barge = bench::MeasureBarge();
  bench::Report("frame_logic_ms", std::max(field.logicMilliseconds, barge.logicMilliseconds));
  bench::Report("frame_drawn_ms", std::max(field.drawnMilliseconds, barge.drawnMilliseconds));
  bench::Report("draw_calls", std::max(field.drawCalls, barge.drawCalls));
  bench::MeasureIsland();
  bench::MeasureStandingPlants();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
