/*
 * Times work by repeating it and taking the median, which a few slow runs hardly move, and prints
 * each figure as a name and a number.
 */
#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/core.h>

namespace bench {

void Report(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

double StepMilliseconds(test::TestApp& app) {
  return MedianMilliseconds(200, [&app] { app.Step(); }, [] {});
}

FrameCost MeasureFrames(test::TestApp& app) {
  const double logic = StepMilliseconds(app);
  // The step in between changes the scene, so frames are not repeats of one another.
  const double drawn = MedianMilliseconds(120, [&app] { app.Draw(); }, [&app] { app.Step(); });
  return {logic, drawn, app.Draw().drawCalls};
}

double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& between) {
  constexpr int kWarmUpRuns = 10;
  std::vector<double> times;
  // Runs -10 to -1 do the work but are not recorded.
  for (int run = -kWarmUpRuns; run < runs; ++run) {
    between();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (run >= 0) times.push_back(taken.count());
  }
  std::ranges::sort(times);
  // With 200 runs this is the upper of the two middle values. `runs` must be at least 1.
  return times[times.size() / 2];
}

}  // namespace bench
