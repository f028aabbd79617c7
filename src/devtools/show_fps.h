#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

/// Shows how many pictures are drawn in a second of real time, in the bottom-left corner of the screen.
class show_fps : public engine::Component {  // NOLINT(readability-identifier-naming)
 public:
  static void Describe(engine::Fields<show_fps>& fields) { fields("time_delta", &show_fps::time_delta); }

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  void BeginInterval(float fps);

  float time_delta = 0.5f;
  double prev_time = 0;
  /// How many pictures had been drawn at `prev_time`.
  int64_t prev_frames = 0;
  /// A canvas of its own, so that it does not move with whatever this is put on.
  engine::Ref<engine::Node> display;
};

}  // namespace game
