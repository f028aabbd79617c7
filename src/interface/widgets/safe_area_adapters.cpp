/*
 * Keeps elements out of the unsafe screen edges, either by shifting them or by widening their
 * margins. UIAdapter measures the edges in OnCreate and shares them through a slot, which it and
 * StretchAdapter read in OnStart. MaskUIAdapter measures for itself, with its own design width.
 */
#include "interface/widgets/safe_area_adapters.h"

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/design_space.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

struct Insets {
  std::optional<engine::Edges> edges;
};

engine::Edges Measure(float designWidth) {
  const engine::Edges edges = engine::UnsafeEdges();
  // If kDesignSize.x were 1000, a designWidth of 1125 would turn an edge of 80 into 90.
  const float scale = designWidth / engine::kDesignSize.x;
  return {.top = edges.top * scale, .bottom = edges.bottom * scale};
}

void DrawIn(const engine::Node& node, float top, float bottom) {
  auto& rect = node.Require<engine::UiRect>();
  engine::Edges margin = rect.Margin();
  // Added to the margin already there, so a second call on the same node would draw it in twice.
  margin.top += top;
  margin.bottom += bottom;
  rect.SetMargin(margin);
}

}  // namespace

void UIAdapter::Describe(engine::Fields<UIAdapter>& fields) {
  fields("designWidth", &UIAdapter::designWidth)("positionType", &UIAdapter::positionType);
}

void UIAdapter::OnCreate() {
  auto& edges = engine::Slot<Insets>().edges;
  // The first adapter's designWidth counts for the whole run; those of later ones are not looked
  // at.
  if (!edges) edges = Measure(designWidth);
}

void UIAdapter::OnStart() {
  // Middle is shifted down just as Top is.
  const float shift = positionType == UIPositionType::Bottom ? BottomOffset() : -TopOffset();
  GetNode().SetLocalPosition(GetNode().LocalPosition() + engine::kUp * shift);
}

float UIAdapter::TopOffset() { return engine::Slot<Insets>().edges.value_or(engine::Edges{}).top; }

float UIAdapter::BottomOffset() { return engine::Slot<Insets>().edges.value_or(engine::Edges{}).bottom; }

void StretchAdapter::Describe(engine::Fields<StretchAdapter>& fields) {
  fields("adapterTop", &StretchAdapter::adapterTop)("adapterBottom", &StretchAdapter::adapterBottom);
}

void StretchAdapter::OnStart() {
  DrawIn(GetNode(), adapterTop ? UIAdapter::TopOffset() : 0, adapterBottom ? UIAdapter::BottomOffset() : 0);
}

void MaskUIAdapter::OnStart() {
  constexpr float kBannerHeight = 200;
  DrawIn(GetNode(), 0, Measure(designWidth).bottom + kBannerHeight);
}

}  // namespace game
