/*
 * Measures the items, gives each a cell below and to the right of an origin, and then moves the
 * whole block to its aligned place in the rectangle. Rebuild works from the inside out, because
 * the cells depend on the sizes that texts and inner layouts take. RebuildLater only queues the
 * layout, and not again while it is due.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Layout::Describe(Fields<Layout>& fields) {
  fields("flow", &Layout::flow_)("columns", &Layout::columns_)("spacing", &Layout::spacing_);
  fields("padding", &Layout::padding_)("align", &Layout::align_)("fit", &Layout::fit_);
}

void Layout::OnCreate() {
  GetNode().Require<UiRect>().resized.Connect(this, [this] { RebuildLater(); });
}

void Layout::Rebuild() {
  due_ = true;  // What this changes itself is no reason to come back.
  const std::vector<UiRect*> items = Items();
  for (const UiRect* item : items) {
    if (auto* text = item->GetNode().Get<Text>()) text->FitRect();
    if (auto* layout = item->GetNode().Get<Layout>()) layout->Rebuild();
  }

  const std::vector<Rect> cells = Cells(items);
  Vec2 content;
  // Cells run down from 0, so the lowest edge, negated, is the height. Two items 30 high in a
  // column with a spacing of 10 reach from 0 to -30 and from -40 to -70, which makes 70.
  for (const Rect& cell : cells) content = glm::max(content, Vec2(cell.max.x, -cell.min.y));
  auto& rect = GetNode().Require<UiRect>();
  // The rectangle has to take its size before the corner is worked out from it.
  rect.FitTo(content + padding_.Total(), fit_);

  // The top-left corner of the aligned block, where the origin of the cells comes to lie.
  const Vec2 corner = PointIn(AlignIn(Inset(rect.LocalRect(), padding_), content, align_.point), {0, 1});
  for (size_t i = 0; i < items.size(); ++i) {
    Node& node = items[i]->GetNode();
    const Vec2 min = corner + AlignIn(cells[i], items[i]->Size(), align_.point).min;
    // The local rectangle is measured from the node's position, so its low corner is subtracted to
    // bring that corner to the wanted point. The depth stays as it was.
    node.SetLocalPosition(Vec3(min - items[i]->LocalRect().min, node.LocalPosition().z));
  }
  due_ = false;
}

void Layout::RebuildLater() {
  if (IsLive() && !std::exchange(due_, true)) Slot<Interface>().Schedule(*this);
}

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  for (const Node* child = GetNode().FirstChild(); child != nullptr; child = child->NextSibling()) {
    auto* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
    if (rect != nullptr && !rect->floats) items.push_back(rect);
  }
  return items;
}

std::vector<Rect> Layout::Cells(const std::vector<UiRect*>& items) const {
  Vec2 largest;
  for (const UiRect* item : items) largest = glm::max(largest, item->Size());
  // A row without items gives 0 here, but then the loop that divides by it does not run. A grid
  // has at least one column.
  const size_t perRow = flow_ == LayoutFlow::Row ? items.size() : flow_ == LayoutFlow::Grid ? std::max(columns_, 1) : 1;

  std::vector<Rect> cells;
  Vec2 corner;
  for (const UiRect* item : items) {
    const Vec2 size(flow_ == LayoutFlow::Row ? item->Size().x : largest.x,
                    flow_ == LayoutFlow::Column ? item->Size().y : largest.y);
    cells.push_back({{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}});
    corner.x += size.x + spacing_.x;
    if (cells.size() % perRow == 0) corner = {0, corner.y - size.y - spacing_.y};
  }
  return cells;
}

}  // namespace engine
