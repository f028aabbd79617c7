/*
 * Connects clicks to actions under two kinds of owner, which is what separates removable listeners
 * from lasting ones, and copies a button's tint to the drawables below it.
 */
#include "interface/widgets/custom_button.h"

#include "core/services/audio_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/drawable.h"

namespace game {
namespace {

/// Owns the listeners that can be taken off.
struct ListenerRecord : engine::Object {};

}  // namespace

void CustomButtonController::OnCreate() {
  auto& button = GetNode().Require<engine::Button>();
  // Persistent, so that the click sound survives SetListener and RemoveAllListeners.
  CustomButtonSystem::AddPersistentListener(button, [this] {
    if (audioType == AudioType::Button) AudioSystem::PlayClip(AudiosName::ButtonAndUpgrade);
  });

  canvasRenderer = GetNode().Get<engine::Drawable>();
  // Without a drawable of its own or a tint transition the list stays empty, and stepping is
  // switched off below.
  if (canvasRenderer && button.transition == engine::ButtonTransition::Tint) {
    for (engine::Drawable* drawable : GetNode().GetAllBelow<engine::Drawable>()) {
      if (drawable != canvasRenderer.Get()) canvasRenderers.emplace_back(drawable);
    }
  }
  SetStepping(!canvasRenderers.empty());
}

void CustomButtonController::OnStep() {
  for (const auto drawable : canvasRenderers) {
    // An entry can be gone by now, because the list is gathered once, in OnCreate.
    if (drawable) drawable->tint = canvasRenderer->tint;
  }
}

void CustomButtonSystem::AddListener(engine::Button& button, Action call) {
  button.clicked.Connect(&engine::Slot<ListenerRecord>(), std::move(call));
}

void CustomButtonSystem::AddPersistentListener(engine::Button& button, Action call) {
  button.clicked.Connect({}, std::move(call));
}

void CustomButtonSystem::RemoveAllListeners(engine::Button& button) {
  // The owner is shared by all buttons, but only this button's signal is cleared, so the others
  // keep their listeners.
  button.clicked.DisconnectAll(&engine::Slot<ListenerRecord>());
}

void CustomButtonSystem::SetListener(engine::Button& button, Action call) {
  RemoveAllListeners(button);
  if (call) AddListener(button, std::move(call));
}

}  // namespace game
