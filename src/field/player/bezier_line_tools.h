#pragma once

#include <deque>

#include "core/framework/singleton.h"

namespace game {

/// The arc on which a piece flies.
class BezierLineTools : public Singleton<BezierLineTools> {
 public:
  /// That many points of the curve that `middle` bends, without `start` and ending on `end`.
  static std::deque<engine::Vec3> GetLinePosQueue(int nultiple, engine::Vec3 start, engine::Vec3 end,
                                                  engine::Vec3 middle) {
    std::deque<engine::Vec3> points;
    for (int i = 1; i < nultiple; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(nultiple);
      points.push_back(engine::Lerp(engine::Lerp(start, middle, t), engine::Lerp(middle, end, t), t));
    }
    points.push_back(end);
    return points;
  }
};

}  // namespace game
