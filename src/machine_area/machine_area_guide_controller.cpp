#include "machine_area/machine_area_guide_controller.h"

#include <algorithm>

#include "core/framework/extension_tools.h"
#include "core/framework/helper.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/design_space.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "field/plants/data_controller.h"

namespace game {

void MachineAreaGuideController::Describe(engine::Fields<MachineAreaGuideController>& fields) {
  using Self = MachineAreaGuideController;
  fields.Inherit<SingletonComponent>()("dialogArea", &Self::dialogArea)("dialogText", &Self::dialogText);
  fields("canvas", &Self::canvas)("tail", &Self::tail)("slantedTail", &Self::slantedTail)("fade", &Self::fade);
}

void MachineAreaGuideController::OnCreate() {
  SingletonComponent::OnCreate();
  SetStepping(false);
}

void MachineAreaGuideController::ShowGuide(const std::string& entryKey, bool haveText,
                                           engine::Ref<engine::Node> pointAt) {
  canvas->camera = Helper::GetCameraUI();
  SetGuide(entryKey);
  if (!haveText) return;
  dialogText->SetText(ExtensionTools::Translation("Guide_" + entryKey));
  dialogArea->SetActive(true);
  // Where the bubble was put, read once it has been laid out, and put back for a step that points at nothing.
  auto& bubble = dialogArea->Require<engine::UiRect>();
  if (!authored) {
    authored = {.bubble = bubble.AnchoredPosition(),
                .tail = tail->AnchoredPosition(),
                .tailSprite = tail->GetNode().Require<engine::Image>().sprite};
  }
  bubble.SetAnchoredPosition(authored->bubble);
  UseTail(false);
  tail->SetAnchoredPosition(authored->tail);
  target = pointAt;
  fade->alpha = 1;
  SetStepping(static_cast<bool>(target));
  if (target) PointAtTarget();
}

void MachineAreaGuideController::HideGuide() {
  dialogArea->SetActive(false);
  target = nullptr;
  SetStepping(false);
}

void MachineAreaGuideController::SetGuide(const std::string& entryKey) {
  DataController::Instance().SetMachineAreaGuidanceDic(entryKey);
}

void MachineAreaGuideController::OnLateStep() {
  if (target) PointAtTarget();
}

void MachineAreaGuideController::UseTail(bool slanted) {
  auto& image = tail->GetNode().Require<engine::Image>();
  const engine::Asset<engine::Sprite>& sprite = slanted && slantedTail ? slantedTail : authored->tailSprite;
  if (image.sprite == sprite) return;
  image.sprite = sprite;
  image.UseNativeSize();
}

void MachineAreaGuideController::PointAtTarget() {
  // Over the arrow that bobs above the target, rather than on the floor under it.
  constexpr float kAboveTarget = 0.75f;
  // Kept from the screen's sides, and from the bubble's rounded corners.
  constexpr float kScreenMargin = 24;
  constexpr float kTailInset = 60;
  constexpr float kTopCounters = 330;
  // From the screen's left edge: the buttons down the left side, with the captions under them.
  constexpr float kLeftButtons = 250;
  // Where the leaning tail's point lies from its left end, and how far past the bubble's left end it starts, so that
  // it joins the bubble beyond its rounded corner.
  constexpr float kSlantTip = 14;
  constexpr float kSlantOverhang = 76;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const engine::Vec3 seen = camera->WorldToScreen(target->Position() + kAboveTarget * engine::kUp);
  const engine::Vec2 point = engine::ScreenToDesign(engine::Vec2(seen));
  const engine::Rect screen = engine::DesignScreen();

  // The tail hangs from near the bubble's left end, so that the bubble stands clear of the buttons down the left side
  // of the screen; near the right side the bubble stops and the tail moves along it. A target so far left that the
  // bubble would cover those buttons' captions gets the leaning tail, and the bubble stands right of it.
  const float width = engine::WorldRectOf(*dialogArea).Size().x;
  const float half = width / 2;
  const bool slanted = slantedTail && point.x - kTailInset < screen.min.x + kLeftButtons;
  UseTail(slanted);
  const float leftEnd = slanted ? point.x - kSlantTip + kSlantOverhang : point.x - kTailInset;
  const float middle =
      std::clamp(leftEnd + half, screen.min.x + half + kScreenMargin, screen.max.x - half - kScreenMargin);
  const engine::Vec2 tailSize = tail->Size();
  const float tailX = slanted ? point.x - kSlantTip + tailSize.x / 2 - middle
                              : std::clamp(point.x - middle, -half + kTailInset, half - kTailInset);
  tail->SetAnchoredPosition({tailX, authored->tail.y});
  // The bubble's pivot is its top, and the tail's top reaches into the bubble.
  const float tipBelow = tailSize.y - authored->tail.y;
  const float top = point.y + tipBelow + engine::WorldRectOf(*dialogArea).Size().y;
  dialogArea->SetPosition({middle, top, dialogArea->Position().z});
  // Shown only whole, and below the counters and the settings button along the top of the screen.
  fade->alpha = seen.z > 0 && screen.Contains(point) && top <= screen.max.y - kTopCounters ? 1 : 0;
}

}  // namespace game
