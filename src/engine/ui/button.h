#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

enum class ButtonTransition { None, Tint };

/// The tints of a button's own drawable.
struct ButtonColors {
  static void Describe(Fields<ButtonColors>& fields);

  Color normal = kWhite;
  Color pressed{0.86f, 0.86f, 0.86f, 1};
  Color disabled{0.7f, 0.7f, 0.7f, 1};
  float fadeSeconds = 0.08f;
};

/// Is clicked when a touch begins and ends on something that blocks touches on or below its node.
class Button final : public Component {
 public:
  static void Describe(Fields<Button>& fields);

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  const ButtonColors& Colors() const { return colors_; }
  void SetColors(const ButtonColors& colors);

  /// Does what a tap does: nothing, unless the button is live and interactable.
  void Click();
  void SetPressed(bool pressed);
  /// From 0 at rest to 1 when pressed right down. Only the picture sinks; the node stays where it is.
  float Depth() const { return sinks ? depth_ : 0; }

  ButtonTransition transition = ButtonTransition::Tint;
  bool sinks = true;
  Signal<> clicked;

 private:
  /// The nearest component on or above the node that lists the method; throws if there is none.
  Component& Receiver() const;
  void ShowState() const;

  /// A method to call before the listeners, and the text to pass to it.
  std::string calls_;
  std::string argument_;
  ButtonColors colors_;
  bool interactable_ = true;
  bool pressed_ = false;
  float depth_ = 0;
  /// From 0 while interactable to 1 while not.
  float dimness_ = 0;
};

}  // namespace engine
