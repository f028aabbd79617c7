#include "desktop/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"

namespace desktop {
namespace {

constexpr double kMostSteps = 5;
/// In steps. Waiting for the display can leave every frame nearly a whole step late, and some a little more. Catching
/// up on those would make the picture stutter between one step and two.
constexpr double kToleratedLateness = 1.5;

}  // namespace

FramePacer::Frame FramePacer::BeginFrame(double now) {
  const double lateness = (now - due_) / engine::kStepSeconds;
  const double owed = lateness < kToleratedLateness ? 1 : 1 + std::floor(lateness);
  const double steps = std::min(owed, kMostSteps);
  due_ += owed * engine::kStepSeconds;
  return {static_cast<int>(steps), (owed - steps) * engine::kStepSeconds};
}

double FramePacer::Resume(double now) { return std::max(0.0, now - std::exchange(due_, now)); }

}  // namespace desktop
