/*
 * Scrolls an endless chart by reusing two pages of entries. OnCreate measures the content,
 * InitPosition picks the page and row of the furthest island, and each scroll goes through
 * OnValueChanged, which calls TurnPage at either threshold. startPage decides the numbers the
 * entries show, and lastValueY holds the previous scroll value, which gives the direction.
 */
#include "interface/dialogs/dialog_maps_controller.h"

#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/widgets/custom_scroll_rect.h"

namespace game {
namespace {

/// The view rests just above the very bottom, so that there is room to notice a move down.
constexpr float kNearBottom = 0.001f;
constexpr float kAboveBottom = 0.0011f;
constexpr int kEntriesPerRow = 2;
constexpr float kScrollPerRow = 0.25f;

}  // namespace

void DialogMapsController::Describe(engine::Fields<DialogMapsController>& fields) {
  using Self = DialogMapsController;
  fields.Inherit<DialogsBase>()("scrollRect", &Self::scrollRect)("itemsContainer", &Self::itemsContainer);
}

void DialogMapsController::OnCreate() {
  DialogsBase::OnCreate();
  for (const auto container : itemsContainer) {
    for (SingleMapController* entry : container->GetAllBelow<SingleMapController>()) {
      // The base has hidden the dialog by now, so only an entry's own flag tells whether it is in
      // use. RefreshList numbers the entries in the order they are gathered here.
      if (entry->GetNode().IsActiveSelf()) mapControllers.emplace_back(entry);
    }
  }

  const float contentHeight = scrollRect->content->Size().y;
  const float viewHeight = engine::RectOf(*scrollRect->content->GetNode().Parent()).Size().y;
  // With content 4000 high and a view of 1000, bottomPoint is 3000, middlePointPos 1000 and
  // middlePoint 2000 / 3000, about 0.667.
  bottomPoint = contentHeight - viewHeight;
  middlePointPos = contentHeight / 2 - viewHeight;
  middlePoint = contentHeight / 2 / bottomPoint;
  scrollRect->scrolled.Connect(this, [this](engine::Vec2 value) { OnValueChanged(value); });
}

void DialogMapsController::OnCloseBtnClick() {
  CustomEventManager::DispatchEvent(CustomEventNames::SetGamePlayState);
  OnClose();
}

void DialogMapsController::InitPosition() {
  const int furthest = ArchiveSystem::MaxLevel() - 1;
  SetStartPage(furthest / kPageSize);
  // With a MaxLevel of 10, furthest is 9: page 1, row 3 / 2 = 1, and a scroll value of 0.2511.
  const int row = furthest % kPageSize / kEntriesPerRow;
  lastValueY = kAboveBottom + static_cast<float>(row) * kScrollPerRow;
  scrollRect->SetVerticalPosition(row == 0 ? kNearBottom : lastValueY);
}

void DialogMapsController::RefreshList() {
  int island = startPage * kPageSize;
  for (const auto entry : mapControllers) entry->SetContent(++island);
}

void DialogMapsController::SetStartPage(int page) {
  startPage = page;
  RefreshList();
}

void DialogMapsController::SetContentPos(float y) {
  scrollRect->content->SetAnchoredPosition({scrollRect->content->AnchoredPosition().x, y});
}

void DialogMapsController::ReBeginDrag() {
  if (engine::Slot<engine::Pointer>().IsHeld()) scrollRect->ReBeginDrag();
}

void DialogMapsController::OnValueChanged(engine::Vec2 value) {
  // A turned page leaves the view a hair inside the line, so that it cannot turn straight back by rounding alone.
  const float previous = std::exchange(lastValueY, value.y);
  if (value.y > previous && value.y >= middlePoint + kNearBottom) {
    // What was scrolled beyond the line is kept: 0.01 past middlePoint, with a bottomPoint of
    // 3000, gives 2970 and not 3000.
    TurnPage(1, bottomPoint * (1 - (value.y - middlePoint)), kNearBottom);
  } else if (value.y < previous && value.y <= kNearBottom / 2 && startPage > 0) {
    TurnPage(-1, middlePointPos, middlePoint);
  }
}

void DialogMapsController::TurnPage(int pages, float contentPos, float valueY) {
  SetStartPage(startPage + pages);
  SetContentPos(contentPos);
  lastValueY = valueY;
  ReBeginDrag();
}

}  // namespace game
