/*
 * Chase hides one child and, after a delay, shows it again and calls itself for the next.
 */
#include "devtools/trials/test.h"

#include "core/framework/extension_tools.h"
#include "core/framework/timer.h"

namespace game {

void Test::OnCreate() {
  for (engine::Node* child : GetNode().Children()) arrows.emplace_back(child);
  // Without children there is nothing to index, and the remainder in Chase would divide by zero.
  // With 4 children, index 3 is followed by 0.
  if (!arrows.empty()) Chase(0);
}

void Test::Chase(size_t index) {
  constexpr double kHiddenSeconds = 0.05;
  ExtensionTools::TrySetActive(arrows[index], false);
  Timer::DelayAction(this, kHiddenSeconds, [this, index] {
    ExtensionTools::TrySetActive(arrows[index], true);
    Chase((index + 1) % arrows.size());
  });
}

}  // namespace game
