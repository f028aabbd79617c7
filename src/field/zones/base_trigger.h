#pragma once

#include "engine/scene/node.h"

namespace game {

/// Base of every trigger volume of the field. As it is, it cuts the plants that it touches.
class BaseTrigger : public engine::Component {
 public:
  /// Makes the node's collider a trigger, after giving it a box if it has none.
  void OnCreate() override;
  void OnTriggerEnter(engine::Node& other) override { TriggerAction(other, true); }
  void OnTriggerExit(engine::Node& other) override { TriggerAction(other, false); }

  void TriggerAction(engine::Node& obj, bool isEnter);
  /// `obj` is the collider of a standing plant.
  virtual void CutTree(engine::Node& obj);
};

/// A blade of a player object.
class HumanCutTreeController : public BaseTrigger {
 public:
  void OnCreate() override;
  void SetScale(float value) { GetNode().SetLocalScale(value); }
};

}  // namespace game
