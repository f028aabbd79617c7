#pragma once

#include <functional>
#include <string_view>

#include "support/test_app.h"

namespace bench {

/// Prints one line of the result.
void Report(std::string_view name, double value);

/// The median time of `work` in milliseconds, after a few runs to warm up. `between` runs before each, untimed.
double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& between);

/// What a frame of one situation costs.
struct FrameCost {
  double logicMilliseconds = 0;
  double drawnMilliseconds = 0;
  int drawCalls = 0;
};

/// The median step, without drawing.
double StepMilliseconds(test::TestApp& app);
FrameCost MeasureFrames(test::TestApp& app);

// Each of these reports the figures of its own situation.

/// It has to come first, because starting the graphics driver is part of it.
void MeasureBoot();
FrameCost MeasureField();
FrameCost MeasureBarge();
/// Plays three islands and crosses between them.
void MeasureIsland();
/// A step among 19,600 standing plants over one among none, which should be about 1.
void MeasureStandingPlants();

}  // namespace bench
