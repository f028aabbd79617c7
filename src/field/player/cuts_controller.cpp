#include "field/player/cuts_controller.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace game {
namespace {

/// The level from which each blade is used.
constexpr std::array level{1, 3, 5, 7, 9};

void Pop(engine::Node& blade) {
  constexpr float kSwell = 1.5f;
  constexpr double kSeconds = 0.2;
  namespace tween = engine::tween;
  tween::CompleteAll(blade);  // Or it would take the swollen size for its own.
  const engine::Vec3 size = blade.LocalScale();
  engine::Sequence()
      .Append(tween::Scale(blade, size * kSwell, kSeconds).Eased(engine::Ease::Linear))
      .Append(tween::Scale(blade, size, kSeconds).Eased(engine::Ease::Linear))
      .BoundTo(blade);
}

}  // namespace

void CutsController::SetChildWhichShow(int index, bool isShowEffect) {
  int chosen = 0;
  while (chosen + 1 < std::ssize(level) && level[chosen + 1] <= index) ++chosen;
  for (int i = 0; i < std::ssize(level); ++i) {
    engine::Node& blade = GetNode().Child(i);
    if (blade.IsActiveSelf() == (i == chosen)) continue;
    blade.SetActive(i == chosen);
    if (i == chosen && isShowEffect && index > 0) Pop(blade);
  }
}

}  // namespace game
