#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Runs a gap through its children, round and round, like the lights of a fairground sign.
class Test : public engine::Component {
 public:
  void OnCreate() override;

 private:
  void Chase(size_t index);

  std::vector<engine::Ref<engine::Node>> arrows;
};

}  // namespace game
