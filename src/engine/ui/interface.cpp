/*
 * Works out what the interface shows, in which order, and what lies under a touch. Collect walks
 * down from the enlisted roots, hands every child a copy of the state built up above it, and sorts
 * the outcome. NodeAt searches that same list from the front, so touches follow the order of the
 * picture. Layouts that need work wait in a queue, which LayOut works off in rounds.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/base/host.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/drawable.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kSinkShrink = 0.05f;
constexpr float kSinkDrop = 5;
/// Layouts whose sizes depend on each other in a circle are left for the next step after this many rounds.
constexpr int kLayoutRounds = 8;

template <class T>
T* Live(const Node& node) {
  T* component = node.Get<T>();
  return component != nullptr && component->IsLive() ? component : nullptr;
}

void Sink(const Node& node, float depth, Shown& state) {
  const float shrink = kSinkShrink * depth;
  // Puts this button's shrinking about its centre inside what the buttons above already do. At
  // depth 1 a centre at x = 100 gets a scale of 0.95 and a shift of 5, and so stays at 100. The
  // shift has to come first, because it needs the scale from before this button.
  state.sinkShift += (WorldRectOf(node).Center() * shrink - Vec2(0, kSinkDrop * depth)) * state.sinkScale;
  state.sinkScale *= 1 - shrink;
}

void Clip(const Node& node, Shown& state) {
  const Rect own = WorldRectOf(node);
  const Rect outer = state.clip.value_or(own);
  state.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
}

/// Takes in what the components of a node do to it and to all below it; false if they hide it.
bool Inherit(const Node& node, Shown& state) {
  if (const auto* canvas = node.Get<Canvas>()) {
    // A canvas that is not live hides its whole branch, whereas a fade group or button that is not
    // live merely has no effect.
    if (!canvas->IsLive()) return false;
    if (canvas->ownOrder) state.order = canvas->order;
    state.blocksTouches &= canvas->hitTest;
  }
  if (const auto* group = Live<FadeGroup>(node)) {
    state.alpha *= Clamp01(group->alpha);
    state.blocksTouches &= group->blocksTouches;
  }
  if (const auto* button = Live<Button>(node); button != nullptr && button->Depth() > 0) {
    Sink(node, button->Depth(), state);
  }
  return state.alpha > 0;
}

// The state is passed by value, so what a node adds to it reaches the nodes below but not its
// siblings.
void CollectBelow(Node& node, Shown state, std::vector<Shown>& shown) {
  if (!Inherit(node, state)) return;
  const bool scrolls = Live<ScrollView>(node) != nullptr;
  if (auto* drawable = Live<Drawable>(node); drawable != nullptr || scrolls) {
    Shown& own = shown.emplace_back(state);
    own.node = &node;
    own.drawable = drawable;
    // The order of the test matters: a node that only scrolls has no drawable to ask.
    own.blocksTouches &= scrolls || drawable->blocksTouches;
  }
  if (node.FirstChild() == nullptr) return;
  const auto* rect = node.Get<UiRect>();
  // The node's own entry is already stored, so its clip holds for its children and not for itself.
  if (state.space == CanvasSpace::Screen && (scrolls || (rect != nullptr && rect->clips))) Clip(node, state);
  for (Node* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
    if (child->IsActive()) CollectBelow(*child, state, shown);
  }
}

bool Covers(const Shown& shown, Vec2 point) {
  if (shown.space != CanvasSpace::Screen || (shown.clip && !shown.clip->Contains(point))) return false;
  // Every point falls on the pivot of a node that is scaled to nothing.
  const Vec3 scale = shown.node->WorldScale();
  return scale.x != 0 && scale.y != 0 && RectOf(*shown.node).Contains(shown.node->ToLocal(Vec3(point, 0)));
}

}  // namespace

void Interface::FollowScreen() {
  const Vec2 size = CurrentHost().screen.size;
  if (std::exchange(screenSize_, size) != size) UiRect::PlaceAll(Slot<Scene>().Root());
}

void Interface::LayOut() {
  for (int round = 0; round < kLayoutRounds && !dueLayouts_.empty(); ++round) {
    // The queue is emptied before the loop, since a rebuild may schedule further layouts; those
    // wait for the next round.
    for (const Ref<Layout> layout : std::exchange(dueLayouts_, {})) {
      // A layout that an outer one has rebuilt in the meantime is no longer due and is passed
      // over.
      if (layout && layout->due_) Guarded([layout] { layout->Rebuild(); });
    }
  }
}

std::vector<Shown> Interface::Collect() const {
  std::vector<Shown> shown;
  for (const Ref<Component> root : roots_) {
    Node& node = root->GetNode();
    if (auto* loose = dynamic_cast<Drawable*>(root.Get())) {
      shown.push_back({.node = &node, .drawable = loose, .space = CanvasSpace::AboveWorld});
    } else if (node.Parent() == nullptr || node.Parent()->GetAbove<Canvas>() == nullptr) {
      const auto& canvas = static_cast<const Canvas&>(*root);
      CollectBelow(node, {.space = canvas.space, .order = canvas.order}, shown);
    }
  }
  // The sort does not keep equal entries in place, so the sequence is part of its key and
  // preserves the tree order.
  for (size_t i = 0; i < shown.size(); ++i) shown[i].sequence = i;
  std::ranges::sort(shown, {}, [](const Shown& each) { return std::tuple(each.space, each.order, each.sequence); });
  return shown;
}

Node* Interface::NodeAt(Vec2 pixels) const {
  const std::vector<Shown> shown = Collect();
  const auto hit = std::find_if(shown.rbegin(), shown.rend(), [point = ScreenToDesign(pixels)](const Shown& each) {
    return each.blocksTouches && Covers(each, point);
  });
  return hit != shown.rend() ? hit->node : nullptr;
}

void Interface::Schedule(Layout& layout) { dueLayouts_.emplace_back(&layout); }

}  // namespace engine
