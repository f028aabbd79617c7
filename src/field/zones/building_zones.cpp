/*
 * Tells the rest of the game which building the player has entered, and on which side of the
 * bridge the player comes off. The locked buildings send their entry event in either state, but
 * call CameraEffect only once the archive says they are open.
 */
#include "field/zones/building_zones.h"

#include "core/save/archive_system.h"
#include "field/world/event_controller.h"

namespace game {

void BuyStore::EnterAction(engine::Node& /*obj*/) {
  // GetEntry has already read the flag for this contact: the first entry is a Visit, and a second
  // one before the exit is a Knock and ends here.
  if (std::exchange(isCoimng, true)) return;
  EventController::DispatchEvent(CustomEventNames::OnEnterGameShop);
  CameraEffect();
}

void PropertyStore::EnterAction(engine::Node& /*obj*/) {
  EventController::DispatchEvent(CustomEventNames::OnEnterUpgrade);
  CameraEffect();
}

void ProcessingPlantStore::EnterAction(engine::Node& /*obj*/) {
  EventController::DispatchEvent(CustomEventNames::OnEnterFactory);
}

void LockedBuildingStore::EnterAction(engine::Node& /*obj*/) {
  EventController::DispatchEvent(EnterEvent());
  if (IsUnlocked()) CameraEffect();
}

void LockedBuildingStore::ExitAction(engine::Node& /*obj*/) {
  if (!IsUnlocked()) EventController::DispatchEvent(CustomEventNames::OnLeaveLockedBuilding);
}

bool HandBookStore::IsUnlocked() const { return ArchiveSystem::MuseumUnlock(); }

bool PetrolStationStore::IsUnlocked() const { return ArchiveSystem::GasStationUnlock(); }

void EnterOrLeaveIsland::ExitAction(engine::Node& obj) {
  // With Forward at (0, 0, 1), an offset of (1, 0, 2) gives 2 and means the island; (1, 0, -2)
  // gives -2 and means the boat, as does exactly 0.
  const bool isAhead = glm::dot(obj.Position() - GetNode().Position(), GetNode().Forward()) > 0;
  isAhead ? EnterIsLand() : LeaveIsLand();
}

void EnterOrLeaveIsland::EnterIsLand() { CustomEventManager::DispatchEvent(CustomEventNames::OnEnterIsland); }

void EnterOrLeaveIsland::LeaveIsLand() { CustomEventManager::DispatchEvent(CustomEventNames::OnEnterBoat); }

}  // namespace game
