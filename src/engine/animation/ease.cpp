/*
 * Computes eased progress from a few base curves that start slowly. Out and InOut derive the other
 * curves by mirroring these, which relies on each base curve leading from 0 to 1.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

float Back(float t) {
  constexpr float kTension = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((kTension + 1) * t - kTension);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives Quad(0.5) / 2 = 0.125, and 0.75 gives the mirror image, 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Progress(Ease ease, float t) {
  if (t <= 0) return 0;
  // Answers the end without computing it, so rounding cannot spoil it; Hold gets its jump here.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::Hold: return 0;
  }
  return t;
}

}  // namespace engine
