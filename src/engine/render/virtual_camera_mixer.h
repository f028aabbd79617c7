#pragma once

#include <vector>

#include "engine/render/virtual_camera.h"

namespace engine {

/// Moves the main camera to the view of the leading virtual camera. While there is none, it leaves it alone.
class VirtualCameraMixer {
 public:
  void Add(VirtualCamera& camera) { live_.push_back(&camera); }
  void Remove(VirtualCamera& camera) { std::erase(live_, &camera); }

  void Step();

 private:
  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  /// A camera's turn. It goes on following while later ones fade in over it, so a change of mind shows no jolt.
  struct Shot {
    void Advance(float seconds);

    Ref<VirtualCamera> camera;
    View view;
    /// Where the camera would be without damping.
    Vec3 goal;
    bool begun = false;
    bool hasTarget = false;
    /// How far it has faded in, from 0 to 1.
    float progress = 0;
  };

  VirtualCamera* Leader() const;
  View Mix() const;

  /// The oldest first, as are the shots.
  std::vector<VirtualCamera*> live_;
  std::vector<Shot> shots_;
};

}  // namespace engine
