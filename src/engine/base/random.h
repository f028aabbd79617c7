#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small random generator whose results are the same with every standard library.
/// The game's own is `Slot<Random>()`, seeded by the host.
class Random {
 public:
  Random();
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// A whole number from 0 up to, but not including, `count`; 0 if `count` is not positive.
  int Below(int count);
  /// A whole number from `min` to `max`, both included.
  int Between(int min, int max) { return min + Below(max - min + 1); }
  float Uniform(float min = 0, float max = 1);
  bool Chance(float probability) { return Uniform() < probability; }

  /// Every order is equally likely.
  template <class List>
  void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
      std::swap(list[count - 1], list[Below(count)]);
    }
  }

 private:
  uint64_t state_;
};

}  // namespace engine
