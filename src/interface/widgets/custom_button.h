#pragma once

#include <vector>

#include "core/framework/action.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Drawable;
}  // namespace engine

namespace game {

/// Gives a button its click, and lets its label and icon take its tint.
class CustomButtonController : public engine::Component {
 public:
  enum class AudioType { None, Button };

  static void Describe(engine::Fields<CustomButtonController>& fields) {
    fields("audioType", &CustomButtonController::audioType);
  }
  void OnCreate() override;
  void OnStep() override;

 private:
  AudioType audioType = AudioType::Button;
  engine::Ref<engine::Drawable> canvasRenderer;
  std::vector<engine::Ref<engine::Drawable>> canvasRenderers;
};

/// Adds listeners to buttons so that those of the present state can be taken off together.
class CustomButtonSystem {
 public:
  static void AddListener(engine::Button& button, Action call);
  /// One that `RemoveAllListeners` leaves alone.
  static void AddPersistentListener(engine::Button& button, Action call);
  static void RemoveAllListeners(engine::Button& button);
  /// Makes `call`, which may be empty, the only listener that is not persistent.
  static void SetListener(engine::Button& button, Action call);
};

}  // namespace game
