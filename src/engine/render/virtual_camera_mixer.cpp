/*
 * Keeps a stack of shots, one for each change of leader, and blends them from the oldest to the
 * newest into the main camera's view. `Step` adds a shot when the leader changes, advances them
 * all, drops the hidden ones and then mixes, so `Mix` has at least one to start from.
 */
#include "engine/render/virtual_camera_mixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/clock.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// A target that gets further than this in one step has been put somewhere else, and is not chased there.
constexpr float kCutDistance = 8;

}  // namespace

void VirtualCameraMixer::Step() {
  VirtualCamera* leader = Leader();
  Camera* main = Camera::Main();
  if (leader == nullptr || main == nullptr) {
    shots_.clear();
    return;
  }
  if (shots_.empty() || shots_.back().camera.Get() != leader) shots_.push_back({.camera = leader});
  for (Shot& shot : shots_) shot.Advance(DeltaTime());
  // A shot that has faded in hides all before it.
  const auto covering =
      std::find_if(shots_.rbegin(), shots_.rend(), [](const Shot& shot) { return shot.progress >= 1; });
  // `covering.base() - 1` is the covering shot itself, which stays as the new bottom of the stack.
  if (covering != shots_.rend()) shots_.erase(shots_.begin(), covering.base() - 1);

  const View view = Mix();
  main->GetNode().SetPosition(view.position);
  main->GetNode().SetRotation(view.rotation);
  main->fieldOfView = view.fieldOfView;
}

VirtualCamera* VirtualCameraMixer::Leader() const {
  VirtualCamera* leader = nullptr;
  for (VirtualCamera* camera : live_) {
    // Equality counts too, so the later of two equals wins.
    if (leader == nullptr || camera->priority >= leader->priority) leader = camera;
  }
  return leader;
}

VirtualCameraMixer::View VirtualCameraMixer::Mix() const {
  View view = shots_.front().view;
  for (const Shot& shot : std::span(shots_).subspan(1)) {
    const float weight = glm::smoothstep(0.0f, 1.0f, shot.progress);
    view = {Lerp(view.position, shot.view.position, weight), Slerp(view.rotation, shot.view.rotation, weight),
            Lerp(view.fieldOfView, shot.view.fieldOfView, weight)};
  }
  return view;
}

void VirtualCameraMixer::Shot::Advance(float seconds) {
  const VirtualCamera* source = camera.Get();
  // A shot whose camera is gone keeps its last view and progress.
  if (source == nullptr) return;
  progress = source->blendTime > 0 ? Clamp01(progress + seconds / source->blendTime) : 1;
  view.rotation = source->GetNode().Rotation();
  view.fieldOfView = source->fieldOfView;

  const Node* target = source->follow.Get();
  if (target == nullptr && hasTarget) return;  // A camera that has lost its target stays where it is.
  const Vec3 lastGoal = goal;
  goal = target != nullptr ? target->Position() + source->offset : source->GetNode().Position();
  const bool jumped = begun && glm::distance(goal, lastGoal) > kCutDistance;
  // After a jump the shot shows in full at once, rather than fading across the gap.
  if (jumped) progress = 1;
  const bool trails = hasTarget && !jumped && source->damping > 0;
  // The exponential makes the trailing independent of the step's length: with a damping of 0.5, a
  // step of 0.1 seconds closes 18 percent of the gap, and two of 0.05 do the same. `hasTarget` is
  // still the last step's here, so the first step with a target goes straight to it.
  view.position = trails ? Lerp(view.position, goal, 1 - std::exp(-seconds / source->damping)) : goal;
  begun = true;
  hasTarget = target != nullptr;
}

}  // namespace engine
