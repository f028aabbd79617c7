/*
 * Takes a dialog from hidden to shown and back. OnOpen and OnClose set the flags, then hand a
 * tween and a final step to Animate, which blocks touches, where blockClickEvent asks for it,
 * until that step releases them. The flags closing, opening and opened together decide IsOpen, so
 * a call in mid-animation can turn the dialog round. Queued callbacks are taken out of their
 * fields before they run.
 */
#include "interface/dialogs/dialogs_base.h"

#include "engine/ui/canvas.h"
#include "interface/dialogs/dialog_canvas_controller.h"

namespace game {
namespace {

using engine::Ease;

namespace tween = engine::tween;

constexpr double FadeDuration = 0.1;
constexpr double ScaleDuration = 0.2;
constexpr tween::Speed SlideSpeed{7000};
constexpr float kSlideDistance = 1400;
constexpr float kStartScale = 0.7f;

}  // namespace

void DialogsBase::Describe(engine::Fields<DialogsBase>& fields) {
  fields("dialogName", &DialogsBase::dialogName)("tweenType", &DialogsBase::tweenType);
  fields("showOverlay", &DialogsBase::showOverlay)("blockBgEvent", &DialogsBase::blockBgEvent);
  fields("blockClickEvent", &DialogsBase::blockClickEvent).Method("OnCloseBtnClick", &DialogsBase::OnCloseBtnClick);
}

void DialogsBase::OnCreate() {
  engine::Node& node = GetNode();
  node.SetActive(false);
  originPosition = node.LocalPosition();
  // GetOnShowAni requires a FadeGroup to fade, so a dialog without one is scaled instead.
  if (tweenType == TweenType::Fade && node.Get<engine::FadeGroup>() == nullptr) tweenType = TweenType::Scale;
  DialogCanvasController::OnDialogAwake(*this);
  // originPosition must be taken before this shift, as both slides are measured from it.
  if (tweenType == TweenType::SlideFromBottom) node.SetLocalPosition(originPosition - engine::kUp * kSlideDistance);
}

void DialogsBase::OnDestroy() { DialogCanvasController::OnDialogDestroyed(*this); }

void DialogsBase::OnOpen(const Action& callback) {
  if (IsOpen()) return;
  closing = false;
  opening = true;
  RunIfSet(callback);
  GetNode().SetActive(true);
  GetNode().MoveToLast();
  animation.Kill();
  Animate(GetOnShowAni(), [this] {
    SetBlock(false);
    opening = false;
    opened = true;
  });
  // These run once the animation has begun, not when it ends. One that is added by a callback
  // waits for the next opening.
  const DialogCallback callbacks = std::exchange(OnOpenedCallback, {});
  for (const auto& step : callbacks.steps) {
    if (IsOpen()) step(*this);  // One of them may close it.
  }
}

void DialogsBase::OnClose(bool withCallback, const Action& callback) {
  if (closing || !GetNode().IsActiveSelf()) return;
  closing = true;
  opening = false;
  RunIfSet(callback);
  animation.Kill();
  Animate(GetOnCloseAni(), [this, withCallback] {
    // It is put in order first, because a callback may open a dialog, even this one.
    GetNode().SetActive(false);
    closing = opened = false;
    SetBlock(false);
    DialogCanvasController::CheckOverlay();
    // The callbacks are dropped even if withCallback is false, so they do not turn up at a later
    // closing.
    const DialogCallback callbacks = std::exchange(OnClosedCallback, {});
    if (!withCallback) return;
    for (const auto& step : callbacks.steps) step(*this);
  });
}

void DialogsBase::ClearAllCallback() {
  ClearOnOpenedCallback();
  ClearOnClosedCallback();
}

engine::Tween DialogsBase::GetOnShowAni() {
  switch (tweenType) {
    case TweenType::None: break;
    case TweenType::Scale:
      GetNode().SetLocalScale(kStartScale);
      return tween::Scale(GetNode(), 1, ScaleDuration).Eased(Ease::OutBack).InRealTime();
    case TweenType::Fade: {
      auto& group = GetNode().Require<engine::FadeGroup>();
      group.alpha = 0;
      const auto setAlpha = [&group](float alpha) { group.alpha = alpha; };
      return tween::Value(0.0f, 1, FadeDuration, setAlpha).Eased(Ease::Linear).InRealTime().OwnedBy(this);
    }
    // This sets no start, unlike the cases above, so a dialog caught while sliding out turns back
    // from where it is.
    case TweenType::SlideFromBottom: return SlideTo(originPosition.y).Eased(Ease::OutQuad);
  }
  return {};
}

engine::Tween DialogsBase::GetOnCloseAni() {
  if (tweenType != TweenType::SlideFromBottom) return {};
  return SlideTo(originPosition.y - kSlideDistance).Eased(Ease::InQuad);
}

void DialogsBase::SetBlock(bool status) const {
  if (blockClickEvent) DialogCanvasController::SetBlock(status);
}

void DialogsBase::Animate(engine::Tween tween, const Action& done) {
  SetBlock(true);
  animation = tween.Then(done);
  // An empty tween, as for TweenType::None, is not alive, so the final step runs at once; without
  // this the dialog would stay blocked and, when closing, visible.
  if (!animation.IsAlive()) done();
}

engine::Tween DialogsBase::SlideTo(float y) const {
  return tween::MoveLocal(GetNode(), tween::Axis::Y, y, SlideSpeed).InRealTime();
}

}  // namespace game
