#pragma once

namespace game {

/// What a porter or the vessel is doing: waiting, taking a load to the end of its path, or coming back.
enum class HamalState { Idle, CarryWith, CarryWithout };

/// The name is part of the model's address.
enum class HamalLevel { Normal, Higher, Forklift };

/// The name is that of a trigger of a porter's animator.
enum class AnimatorState { Idle, WalkWithout, WalkCarryWith };

/// What a level gives one porter, or the vessel.
struct HamalRating {
  static HamalRating Of(HamalLevel level, int id);

  /// For one pass along the path.
  float seconds;
  int capacity;
};

}  // namespace game
