#pragma once

#include "core/framework/action.h"
#include "engine/scene/node.h"

namespace game {

/// Moves the barge, its zones and the scenery from island to island.
class InterludeController : public engine::Component {
 public:
  static void Describe(engine::Fields<InterludeController>& fields);

  /// Puts the scenery at the current island, and the barge one crossing short of it.
  void SetPos();
  /// Puts the scenery one island ahead, and shows it.
  void ChangeMapPos();
  /// Sails one island on; with `isReload` the barge is there at once.
  void HomeAnimation(Action action, bool isReload);
  void SetMapActive(bool active) { map->SetActive(active); }

 private:
  void Shift(engine::Node& node, int islands) const;

  engine::Ref<engine::Node> home;
  engine::Ref<engine::Node> map;
  engine::Ref<engine::Node> triggers;
  float moveTime = 3;
  /// From one island to the next.
  engine::Vec3 lerpV3{10, 0, 0};
};

}  // namespace game
