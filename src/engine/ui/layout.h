#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

class UiRect;

enum class LayoutFlow { Row, Column, Grid };

/// Lines up those children of its node that are switched on and have a `UiRect`, from the left and from the top.
/// It does so at the end of any step in which they have changed.
class Layout final : public Component {
 public:
  static void Describe(Fields<Layout>& fields);

  void OnCreate() override;
  void OnEnable() override { RebuildLater(); }

  /// Arranges the children here and now, active or not, the layouts among them first.
  void Rebuild();
  void RebuildLater();
  void SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    RebuildLater();
  }

 private:
  friend class Interface;

  std::vector<UiRect*> Items() const;
  /// The place of each item, below and to the right of the origin.
  std::vector<Rect> Cells(const std::vector<UiRect*>& items) const;

  LayoutFlow flow_ = LayoutFlow::Row;
  /// Of a grid, all of whose cells are as large as its largest item.
  int columns_ = 1;
  Vec2 spacing_;
  Edges padding_;
  /// Where the items lie in the rectangle, and each in its cell.
  Alignment align_;
  FitAxes fit_ = FitAxes::None;
  bool due_ = false;
};

}  // namespace engine
