#pragma once

#include "core/framework/action.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "interface/dialogs/dialog_callback.h"

namespace game {

enum class TweenType { None, Scale, Fade, SlideFromBottom };

/// Base of every dialog. A dialog is made once, hidden; closing hides it again.
class DialogsBase : public engine::Component {
 public:
  static void Describe(engine::Fields<DialogsBase>& fields);
  void OnCreate() override;
  void OnDestroy() override;

  /// Both do nothing if it is that way already, or on its way there. Otherwise `callback` runs first of all.
  void OnOpen(const Action& callback = {});
  void OnClose(bool withCallback = true, const Action& callback = {});
  /// What the close button calls.
  virtual void OnCloseBtnClick() { OnClose(); }

  // Each callback is called once, and then forgotten.
  void AddOnOpenedCallback(const DialogCallback& callback) { OnOpenedCallback = OnOpenedCallback + callback; }
  void AddOnClosedCallback(const DialogCallback& callback) { OnClosedCallback = OnClosedCallback + callback; }
  void ClearOnOpenedCallback() { OnOpenedCallback = {}; }
  void ClearOnClosedCallback() { OnClosedCallback = {}; }
  void ClearAllCallback();

  /// Both start the animation, if there is one.
  engine::Tween GetOnShowAni();
  engine::Tween GetOnCloseAni();
  void SetBlock(bool status) const;
  /// Showing, and not on its way out.
  bool IsOpen() const { return (opening || opened) && !closing; }

  DialogsNames dialogName = DialogsNames::DialogSetting;
  /// Dims what is behind it.
  bool showOverlay = false;
  /// Swallows the touches that miss it.
  bool blockBgEvent = true;

 private:
  void Animate(engine::Tween tween, const Action& done);
  engine::Tween SlideTo(float y) const;

  TweenType tweenType = TweenType::None;
  /// Takes no touches while it is animated.
  bool blockClickEvent = true;
  DialogCallback OnOpenedCallback;
  DialogCallback OnClosedCallback;
  engine::Vec3 originPosition;
  engine::Tween animation;
  bool closing = false;
  bool opening = false;
  bool opened = false;
};

}  // namespace game
