#pragma once

#include <cstdint>

#include "engine/physics/collider_tree.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Walls;

/// A volume that follows its node. A solid one stops a `CharacterController`; a trigger only reports what touches it.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Changed(); }

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  virtual Shape WorldShape() const = 0;
  /// What triggers see of it.
  virtual Shape TriggerShape() const { return WorldShape(); }
  virtual bool Touches(const Shape& shape) const { return shape.Overlaps(TriggerShape()); }
  virtual void AddTo(Walls& walls) const;

 protected:
  /// Has the collider filed anew at the next physics step.
  void Changed();
  /// Places a shape that is given in the node's space. A round one stays round, and takes the largest scale.
  Shape InWorld(Shape::Kind kind, Vec3 halfSize) const;
  /// Whether its contacts stand, and end with an exit as usual, while the component is switched off.
  virtual bool KeepsContactsWhileOff() const { return false; }

  Vec3 center_;

 private:
  friend class Physics;

  bool trigger_ = false;
  bool pending_ = false;
  /// Numbers the collider's present stay in the world; 0 between stays. A contact ends with the stay it began in.
  uint64_t stay_ = 0;
  /// The node of the `CharacterController` that this moves with, if any.
  Ref<Node> body_;
  ColliderTree* tree_ = nullptr;
  ColliderTree::Leaf* leaf_ = nullptr;
};

}  // namespace engine
