/*
 * Enters the body into `Dynamics` whenever it is enabled; `Dynamics::Step` drops it once it is no
 * longer live.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"

namespace engine {

void RigidBody::OnEnable() { Slot<Dynamics>().Add(*this); }

}  // namespace engine
