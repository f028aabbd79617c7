// Prints one "name value" line for each figure that the game has a budget for.

#include <exception>

#include <fmt/core.h>

#include "bench/figures.h"

int main() try {
  bench::MeasureDrawing();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
