#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

namespace engine {

/// Poses the nodes that clips name, relative to the pose that each had when a clip first came to it.
class Rig {
 public:
  /// Shows `clip` at `time`. While `weight` is below 1 the pose is blended with the one shown at `BeginFade`.
  void Show(Node& root, const Asset<Clip>& clip, double time, float weight = 1);
  void BeginFade();

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };

  struct Joint {
    Ref<Node> node;
    Pose rest;
    bool restsActive = true;
    /// Null if the present clip leaves this node at rest.
    const Clip::Track* track = nullptr;
    /// These two are relative to `rest`.
    Pose shown;
    Pose fadingOut;
    bool switched = false;
  };

  void Bind(Node& root, const Asset<Clip>& clip);
  Joint& JointOf(Node& node);
  static void ShowPose(Joint& joint, double time, float weight);
  static void ShowActivity(Joint& joint, double time);

  Asset<Clip> clip_;
  std::vector<Joint> joints_;
};

}  // namespace engine
