/*
 * Scrolls the one texture offset that the belts share, and passes set-up, unlocking and clearing
 * on to each belt in list order.
 */
#include "machine_area/machines/conveyor_manager.h"

#include <cmath>

#include "engine/base/clock.h"
#include "machine_area/machine_area_manager.h"

namespace game {

void ConveyorManager::Describe(engine::Fields<ConveyorManager>& fields) {
  fields("conveyors", &ConveyorManager::conveyors)("conveyorMaterial", &ConveyorManager::conveyorMaterial);
  fields("conveyorSpeed", &ConveyorManager::conveyorSpeed);
}

void ConveyorManager::OnStep() {
  // The ad factor is read anew at each step, so the belts follow a change of it without being
  // told.
  const float advance = engine::DeltaTime() * conveyorSpeed * MachineAreaManager::Instance()->MenuAdSpeedFactor;
  // The pattern repeats, and an offset that grew for hours would lose its precision.
  float& offset = conveyorMaterial->textureOffset.y;
  // An offset of 0.95 that advances by 0.1 becomes 0.05.
  offset = std::fmod(offset + advance, 1.0f);
}

void ConveyorManager::Init() {
  conveyorMaterial->textureOffset = {};
  for (const auto belt : conveyors) belt->Init(false);
}

void ConveyorManager::UnlockArea() {
  for (const auto belt : conveyors) belt->Init(true);
}

void ConveyorManager::Clear() {
  for (const auto belt : conveyors) belt->Clear();
}

}  // namespace game
