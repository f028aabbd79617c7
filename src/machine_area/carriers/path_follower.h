#pragma once

#include "engine/scene/node.h"
#include "machine_area/carriers/hamal_types.h"

namespace game {

/// Takes a porter or the vessel to and fro along a path, which is a node whose children are the waypoints.
class PathFollower {
 public:
  enum class Arrival { None, AtStart, AtEnd };

  /// Sets the speed so that one pass along `path` takes `sumTime` seconds.
  void CalculateBaseSpeed(const engine::Node& path, float sumTime);

  /// Moves `body` on by one step. At either end of the path it stops, and says so.
  Arrival Step(engine::Node& body);
  /// Goes straight to a waypoint, and from there on in the direction of `state`.
  void HeadFor(engine::Node& body, int index, HamalState state);
  /// These two leave the start and the end of the path.
  void SetOut(engine::Node& body) { HeadFor(body, 1, HamalState::CarryWith); }
  void TurnBack(engine::Node& body) { HeadFor(body, LastIndex() - 1, HamalState::CarryWithout); }
  void Idle();

  bool IsMoving() const { return move; }
  int LastIndex() const { return myPath->ChildCount() - 1; }

  engine::Ref<engine::Node> myPath;
  HamalState hamalState = HamalState::Idle;
  float menuAdSpeedUpFactor = 1;

 private:
  Arrival ChangeTarget(engine::Node& body);
  void GoToTarget(engine::Node& body, engine::Vec3 way) const;

  engine::Ref<engine::Node> target;
  int myTargetPointIndex = 0;
  float myBaseSpeed = 1;
  bool move = false;
};

}  // namespace game
