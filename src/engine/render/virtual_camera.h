#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A view that the main camera can take. The live one of the highest priority has it, and among equals the newest.
class VirtualCamera : public Component {
 public:
  static void Describe(Fields<VirtualCamera>& fields);

  void OnEnable() override;
  void OnDisable() override;

  int priority = 0;
  /// Without a target the view is from this node. Either way it looks along this node's forward axis.
  Ref<Node> follow;
  /// From the target to the camera, along the world's axes.
  Vec3 offset;
  /// The seconds by which the camera trails a moving target.
  float damping = 0;
  float fieldOfView = 40;
  /// The seconds that the main camera takes to get here.
  float blendTime = 0.6f;
};

}  // namespace engine
