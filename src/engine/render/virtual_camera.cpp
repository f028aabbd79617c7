/*
 * Enters the camera with the mixer while it is enabled. `Add` appends, so enabling a camera again
 * makes it the newest among those of equal priority.
 */
#include "engine/render/virtual_camera.h"

#include "engine/render/virtual_camera_mixer.h"

namespace engine {

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
  fields("priority", &VirtualCamera::priority)("follow", &VirtualCamera::follow)("offset", &VirtualCamera::offset);
  fields("damping", &VirtualCamera::damping)("fieldOfView", &VirtualCamera::fieldOfView);
  fields("blendTime", &VirtualCamera::blendTime);
}

void VirtualCamera::OnEnable() { Slot<VirtualCameraMixer>().Add(*this); }

void VirtualCamera::OnDisable() { Slot<VirtualCameraMixer>().Remove(*this); }

}  // namespace engine
