#include "engine/base/random.h"

#include "engine/base/host.h"

namespace engine {

Random::Random() : Random(CurrentHost().randomSeed) {}

uint64_t Random::Next() {  // SplitMix64
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Below(int count) { return count > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(count)) : 0; }

float Random::Uniform(float min, float max) {
  constexpr int kMantissaBits = 24;
  const float fraction = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return min + (max - min) * fraction;
}

}  // namespace engine
