/*
 * Runs the game's systems in a fixed order, each fetched from the slots that App owns. A step
 * moves clock, input and physics first, then components, scheduled work and animation, and last
 * cameras and layout. On going to the background and on quitting, components are told before the
 * save store is waited for or finished.
 */
#include "engine/app.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tweens.h"
#include "engine/base/task.h"
#include "engine/components.h"
#include "engine/native/java_runtime.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/render/virtual_camera_mixer.h"
#include "engine/scene/repeated_calls.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/ui/interface.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer.h"
#include "engine/ui/touches.h"

namespace engine {

App::App(Host& host) : slots_(host) { RegisterEngineComponents(Slot<ComponentTypes>()); }

App::~App() {
  // This body runs before slots_ is destroyed, so the scene is cleared while the slots still
  // exist.
  Slot<Scene>().Clear();
  Slot<Scheduler>().StopAll();
  Slot<SaveStore>().Wait();
}

void App::Step() {
  auto& scene = Slot<Scene>();
  // Tweens reads its deltas from the clock later in the same step.
  Slot<Clock>().Step();
  Slot<Interface>().FollowScreen();
  DeliverNativeMessages();
  Slot<Pointer>().Step();
  Slot<Keyboard>().Step();
  Slot<Touches>().Step();
  Slot<Dynamics>().Step();
  Slot<Physics>().Step();

  scene.StartComponents();
  Slot<Deliveries>().Step();
  Slot<SaveStore>().Step();
  scene.StepComponents();
  Slot<Scheduler>().Step();
  Slot<RepeatedCalls>().Step();

  Slot<ClipPlayers>().Step();
  Slot<Tweens>().Step();
  scene.LateStepComponents();
  Slot<VirtualCameraMixer>().Step();
  Slot<Interface>().LayOut();

  scene.FinishStep();
}

void App::SetBackground(bool inBackground) {
  // A repeated call with the same state returns here, so components hear only of changes.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  Slot<Scene>().Broadcast([inBackground](Component& component) { component.OnBackground(inBackground); });
  if (inBackground) Slot<SaveStore>().Wait();
}

void App::Quit() {
  Slot<Scene>().Broadcast(&Component::OnQuit);
  Slot<SaveStore>().Finish();
}

}  // namespace engine
