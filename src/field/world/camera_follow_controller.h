#pragma once

#include "engine/scene/node.h"

namespace game {

/// Lets a camera of its own trail the player, leaning towards `screenDirOffset`.
class CameraFollowController : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraFollowController>& fields);
  void OnLateStep() override;

  engine::Ref<engine::Node> player;
  engine::Vec3 offset;
  engine::Vec3 screenDirOffset;
  float smoothing = 6;
  /// How fast it leans out, and back.
  float speed = 0.5f;
  float backSpeed = 0;

 private:
  engine::Vec3 _screenDirOffset;
};

}  // namespace game
