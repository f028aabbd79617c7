/*
 * Poses nodes through joints, one for each node that a clip has named, which remember the rest
 * pose found at first. Show binds the tracks when the clip changes, then writes pose and activity
 * joint by joint. Joints outlast a change of clip, so a node that the new clip leaves alone goes
 * back to rest.
 */
#include "engine/animation/rig.h"

#include <algorithm>

namespace engine {

void Rig::Show(Node& root, const Asset<Clip>& clip, double time, float weight) {
  if (clip != clip_) Bind(root, clip);
  // Switching a node on runs its components, which may show another clip and so add joints.
  for (size_t i = 0; i < joints_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (!joints_[i].node) continue;
    ShowPose(joints_[i], time, weight);
    ShowActivity(joints_[i], time);
  }
}

void Rig::BeginFade() {
  for (Joint& joint : joints_) joint.fadingOut = joint.shown;
}

void Rig::Bind(Node& root, const Asset<Clip>& clip) {
  clip_ = clip;
  // The old pointers lead into the former clip, so all are cleared before the new tracks are
  // looked up.
  for (Joint& joint : joints_) joint.track = nullptr;
  for (const Clip::Track& track : clip->tracks) {
    if (Node* node = root.Find(track.path)) {
      JointOf(*node).track = &track;
    } else {
      LogError("A clip moves '{}', but '{}' has no such node.", track.path, root.Path());
    }
  }
}

Rig::Joint& Rig::JointOf(Node& node) {
  const auto known = std::ranges::find(joints_, Ref<Node>(&node), &Joint::node);
  // A known joint keeps its first rest pose, since the node may be posed by now. The reference is
  // good only until another joint is added.
  if (known != joints_.end()) return *known;
  Joint& joint = joints_.emplace_back();
  joint.node = &node;
  joint.rest = {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
  joint.restsActive = node.IsActiveSelf();
  return joint;
}

void Rig::ShowPose(Joint& joint, double time, float weight) {
  Pose pose;
  if (const Clip::Track* track = joint.track) {
    pose.position = track->position.At(time, pose.position);
    if (!track->rotation.keys.empty()) pose.rotation = FromEuler(track->rotation.At(time, {}));
    pose.scale = track->scale.At(time, pose.scale);
  }
  if (weight < 1) {
    const Pose& old = joint.fadingOut;
    // At weight 0.25 the pose is a quarter of the way from the old one to the clip's.
    pose = {Lerp(old.position, pose.position, weight), Lerp(old.rotation, pose.rotation, weight),
            Lerp(old.scale, pose.scale, weight)};
  }
  // Only what changes is written, so that others may move a node that a clip only turns.
  Node& node = *joint.node;
  if (pose.position != joint.shown.position) node.SetLocalPosition(joint.rest.position + pose.position);
  if (pose.rotation != joint.shown.rotation) node.SetLocalRotation(joint.rest.rotation * pose.rotation);
  if (pose.scale != joint.shown.scale) node.SetLocalScale(joint.rest.scale * pose.scale);
  joint.shown = pose;
}

void Rig::ShowActivity(Joint& joint, double time) {
  const bool switches = joint.track != nullptr && !joint.track->active.empty();
  // Goes on once more after a clip that switched the node, to restore its resting activity; after
  // that the node is left alone.
  if (!std::exchange(joint.switched, switches) && !switches) return;
  bool active = joint.restsActive;
  if (switches) {
    // With keys at 1 and 3, time 2 finds the key at 3 and takes the one before it. Before the
    // first key the resting activity holds.
    const auto next = joint.track->active.upper_bound(time + kTimeTolerance);
    if (next != joint.track->active.begin()) active = std::prev(next)->second;
  }
  if (active != joint.node->IsActiveSelf()) joint.node->SetActive(active);
}

}  // namespace engine
