#pragma once

#include <string>

#include "core/framework/singleton.h"
#include "engine/animation/tween.h"

namespace engine {
class FadeGroup;
class Text;
}  // namespace engine

namespace game {

/// Shows short messages, and the flag that marks a finished island.
class ToastController : public engine::Component, public HasInstance<ToastController> {
 public:
  static void Describe(engine::Fields<ToastController>& fields);
  void OnCreate() override;

  /// Loads the canvas, once. Until it is there, toasts are dropped.
  static engine::Task<> Initialize();
  static void OnShow(std::string content, bool magnify);
  /// A copy of `flag` flies onto the panel.
  static void ShowNextLevelToast(const engine::Node& flag);

  /// Takes the place of a toast that is still up. A magnified one swells as it rises.
  void Show(std::string content, bool magnify);

 private:
  void ShowFlag(const engine::Node& flag);
  engine::Tween FadeTo(float alpha);

  engine::Ref<engine::FadeGroup> toastBg;
  engine::Ref<engine::Text> textToast;
  engine::Ref<engine::Node> nextLevelToast;
  engine::Ref<engine::Node> flagPos;
  engine::Vec3 originPos;
  engine::Tween toastSequence;
};

}  // namespace game
