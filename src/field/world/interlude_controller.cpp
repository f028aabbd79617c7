/*
 * Shifts the scenery, the barge and the trigger zones by whole steps of lerpV3, relative to where
 * they stand, so successive calls add up.
 */
#include "field/world/interlude_controller.h"

#include "core/save/archive_system.h"
#include "engine/animation/tween.h"

namespace game {

void InterludeController::Describe(engine::Fields<InterludeController>& fields) {
  fields("home", &InterludeController::home)("map", &InterludeController::map);
  fields("triggers", &InterludeController::triggers)("moveTime", &InterludeController::moveTime);
  fields("lerpV3", &InterludeController::lerpV3);
}

// The sail that follows adds the barge's last step: for island 3 the barge and zones move by 2 and
// the scenery by 3, and HomeAnimation brings the barge to 3.
void InterludeController::SetPos() {
  const int island = ArchiveSystem::CurrentLevel();
  Shift(*triggers, island - 1);
  Shift(*home, island - 1);
  Shift(*map, island);
}

void InterludeController::ChangeMapPos() {
  Shift(*map, 1);
  SetMapActive(true);
}

void InterludeController::HomeAnimation(Action action, bool isReload) {
  // The zones ride along as children of the barge and are released before the action runs.
  triggers->SetParent(home.Get());
  const engine::Tween sail = engine::tween::MoveLocal(*home, home->LocalPosition() + lerpV3, moveTime);
  sail.Eased(engine::Ease::Linear).OwnedBy(this).Then([this, action = std::move(action)] {
    triggers->SetParent(nullptr);
    RunIfSet(action);
  });
  if (isReload) sail.Complete();
}

void InterludeController::Shift(engine::Node& node, int islands) const {
  node.SetPosition(node.Position() + lerpV3 * static_cast<float>(islands));
}

}  // namespace game
