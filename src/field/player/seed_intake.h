#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// A pad on which the player unloads pieces into whatever stands behind it. The vehicle asks no more of a store than
/// this, so that the field can unload without knowing production.
class SeedIntake : public engine::Component {
 public:
  /// Whether the player is still on the pad.
  virtual bool IsPlayerOn() const = 0;
  /// How many more pieces it takes.
  virtual int Room() const = 0;
  /// Takes the item of one piece of that colour. The last piece of a layer says so.
  virtual void PushSeed(const std::string& colorID, bool isLast) = 0;
  /// Where the pieces fly to.
  virtual engine::Vec3 DropPoint() const = 0;
};

}  // namespace game
