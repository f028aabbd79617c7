/*
 * Passes the engine's component classes to the caller's `ComponentTypes` as template arguments,
 * one call for each group of related classes. That takes the full definition of every class, hence
 * the long list of headers here, while components.h gets by with a forward declaration and spares
 * its users all of them. A new engine component needs its header and its name here, or this
 * function does not register it.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/cylinder_collider.h"
#include "engine/physics/fence.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sea.h"
#include "engine/render/silhouette.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void RegisterEngineComponents(ComponentTypes& types) {
  types.Add<SoundSource>();
  types.Add<BoxCollider, SphereCollider, CylinderCollider, Fence, CharacterController, RigidBody>();
  types.Add<Animator, Timeline, ParticleEmitter>();
  types.Add<Camera, VirtualCamera>();
  types.Add<MeshRenderer, SpriteRenderer, ContactShadow, Sea, Silhouette>();
  types.Add<Canvas, FadeGroup, UiRect, Image, Text, Localize, Button, ScrollView, Layout>();
}

}  // namespace engine
