#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Throws a new ball along its forward axis at each press of "Fire1".
class BallThrow : public engine::Component {
 public:
  static void Describe(engine::Fields<BallThrow>& fields);

  void OnStep() override;

 private:
  engine::Ref<engine::Node> ball;
  float speed = 1;
  double lifeTime = 5;
};

/// The same with a fixed set of balls, which take turns.
class PoolingThrow : public engine::Component {
 public:
  static void Describe(engine::Fields<PoolingThrow>& fields);

  void OnStep() override;

 private:
  float speed = 1;
  /// How far around it a ball bends the grass.
  float radius = 1;
  std::vector<engine::Ref<engine::Node>> balls;
  size_t currentBall = 0;
};

}  // namespace game
