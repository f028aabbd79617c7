#pragma once

#include <vector>

#include "interface/dialogs/dialogs_base.h"

namespace game {

class CustomScrollRect;
class SingleMapController;

/// The chart on which the player chooses the next island. It holds two pages of entries; when the second has scrolled
/// into the place of the first, they are filled anew and put back, so the route has no end.
class DialogMapsController : public DialogsBase {
 public:
  static constexpr int kPageSize = 6;

  static void Describe(engine::Fields<DialogMapsController>& fields);
  void OnCreate() override;
  void OnCloseBtnClick() override;

  /// Scrolls to the furthest island reached.
  void InitPosition();
  void RefreshList();
  int StartPage() const { return startPage; }
  void SetStartPage(int page);
  void SetContentPos(float y);
  void ReBeginDrag();

 private:
  void OnValueChanged(engine::Vec2 value);
  void TurnPage(int pages, float contentPos, float valueY);

  engine::Ref<CustomScrollRect> scrollRect;
  std::vector<engine::Ref<engine::Node>> itemsContainer;
  std::vector<engine::Ref<SingleMapController>> mapControllers;
  /// 0 is the bottom of the content, 1 its top.
  float lastValueY = 0;
  float middlePoint = 0;
  /// The content's position when the second page, and when the first, begins at the bottom of the view.
  float middlePointPos = 0;
  float bottomPoint = 0;
  int startPage = 0;
};

}  // namespace game
