/*
 * Plays two animations: a line of text that fades in and out, and a flag that flies onto a panel.
 * The static calls go through instance(), which OnCreate sets, and do nothing before that. Text
 * toasts share the one sequence kept in toastSequence, whereas a flag flight runs on its own and
 * cleans up at its end.
 */
#include "interface/hud/toast_controller.h"

#include "core/services/addressable_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

namespace tween = engine::tween;

constexpr double kFadeSeconds = 0.2;

struct ToastCanvas {
  bool initialized = false;
};

}  // namespace

void ToastController::Describe(engine::Fields<ToastController>& fields) {
  fields("toastBg", &ToastController::toastBg)("textToast", &ToastController::textToast);
  fields("nextLevelToast", &ToastController::nextLevelToast)("flagPos", &ToastController::flagPos);
}

void ToastController::OnCreate() {
  instance() = this;
  nextLevelToast->SetActive(false);
  originPos = toastBg->GetNode().LocalPosition();
  toastBg->alpha = 0;
}

engine::Task<> ToastController::Initialize() {
  // The flag is raised before the load begins, so a second call during loading returns at once and
  // does not make another canvas.
  if (std::exchange(engine::Slot<ToastCanvas>().initialized, true)) co_return;
  co_await AddressableSystem::Instantiate("ToastCanvas");
}

void ToastController::OnShow(std::string content, bool magnify) {
  if (instance()) instance()->Show(std::move(content), magnify);
}

void ToastController::ShowNextLevelToast(const Node& flag) {
  if (instance()) instance()->ShowFlag(flag);
}

void ToastController::Show(std::string content, bool magnify) {
  constexpr Vec3 kStartBelow{0, 300, 0};
  constexpr Vec3 kRiseAbove{0, 500, 0};
  constexpr double kRiseSeconds = 2.5;
  constexpr float kMagnification = 1.7f;
  constexpr double kReadSeconds = 1;

  Node& banner = toastBg->GetNode();
  textToast->SetText(std::move(content));
  // The old sequence may be cut off anywhere, so scale, place and alpha are all reset before the
  // new one is built.
  toastSequence.Kill();
  banner.SetLocalScale(1);
  banner.SetLocalPosition(originPos - kStartBelow);
  toastBg->alpha = 0;

  const engine::Sequence sequence = engine::Sequence().Append(FadeTo(1));
  if (magnify) {
    sequence.Join(tween::MoveLocal(banner, originPos + kRiseAbove, kRiseSeconds))
        .Join(tween::Scale(banner, kMagnification, kRiseSeconds));
  } else {
    sequence.Join(tween::MoveLocal(banner, originPos, kFadeSeconds)).Wait(kReadSeconds);
  }
  // The longest joined step sets the pace: a plain toast takes 0.2 + 1 + 0.2 = 1.4 seconds, a
  // magnified one 2.5 + 0.2 = 2.7.
  toastSequence = sequence.Append(FadeTo(0)).OwnedBy(this);
}

void ToastController::ShowFlag(const Node& flag) {
  constexpr double kPopSeconds = 0.3;
  constexpr double kFlightSeconds = 2.3;
  constexpr float kLandedScale = 2;
  constexpr double kStaySeconds = 1.6;

  nextLevelToast->SetActive(true);
  // At scale 0 the landing spot would collapse onto the panel's own pivot, so full size is set
  // just long enough to measure it.
  nextLevelToast->SetLocalScale(1);
  const Vec3 landing = flagPos->Position();  // Where it will be once the panel has grown.
  nextLevelToast->SetLocalScale(0);
  tween::Scale(*nextLevelToast, 1, kPopSeconds).Eased(engine::Ease::OutBack);

  // The copy hangs beside the panel, not in it, so the panel's growth does not scale it.
  Node& copy = engine::Instantiate(flag, nextLevelToast->Parent());
  copy.SetActive(true);
  copy.SetPosition(flag.Position());
  engine::Sequence()
      .Append(tween::Move(copy, landing, kFlightSeconds))
      .Join(tween::Scale(copy, kLandedScale, kFlightSeconds))
      .Wait(kStaySeconds)
      .OwnedBy(this)
      .Then([this, &copy] {
        engine::Destroy(copy);
        nextLevelToast->SetActive(false);
      });
}

engine::Tween ToastController::FadeTo(float alpha) {
  return tween::Property<float>([this] { return toastBg->alpha; }, alpha, kFadeSeconds,
                                [this](float value) { toastBg->alpha = value; });
}

}  // namespace game
