#pragma once

#include <memory>

#include "devtools/demos/grass_patch.h"
#include "engine/scene/node.h"

namespace game {

/// Leaves the grass as it is.
class EmptyPostProcessState : public GrassPostProcessState {
 public:
  void Apply(std::span<GrassTuft> /*tufts*/) override {}
};

/// The pattern of a post-process step, for the `GrassPatch` beside it.
class CustomPostProcess : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomPostProcess>& fields) {
    fields("A", &CustomPostProcess::A)("B", &CustomPostProcess::B)("C", &CustomPostProcess::C);
  }

  void OnCreate() override { GetNode().Require<GrassPatch>().Install(std::make_unique<EmptyPostProcessState>()); }

  int A = 0;
  float B = 0;
  int C = 0;
};

}  // namespace game
