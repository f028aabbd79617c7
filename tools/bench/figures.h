#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// Prints one line of the result.
void Report(std::string_view name, double value);

/// The median time of `work` in milliseconds, after a few runs to warm up. `between` runs before each, untimed.
double MedianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& between);

// Each group of figures has a source file with one of these, and a call in main.cpp.
void MeasureDrawing();

}  // namespace bench
