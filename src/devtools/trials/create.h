#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace game {

/// Floods the scene with empty nodes, to show what they cost.
class Create : public engine::Component {
 public:
  static constexpr int kCount = 10000;

  void OnCreate() override {
    for (int i = 0; i < kCount; ++i) engine::CreateNode(std::to_string(i));
  }
};

}  // namespace game
